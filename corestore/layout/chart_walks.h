// The lines of the ancestry and descendancy charts, in order. The page computation walks a whole
// chart and keeps the path to each page's first line; the painter resumes from that path.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "corestore/korveld/chart_pages.h"

namespace korveld {

constexpr bool HasChartTitles(bool onEveryPage, int32_t page) {
    return onEveryPage || page == 1;
}

constexpr int ChartLinesOnPage(bool hasTitles) {
    return hasTitles ? 49 : 52;
}

struct AncNode {
    // The values stand in page records.
    enum State { MotherSide, OwnLine, FatherSide };

    int32_t rin;
    int32_t childRin;  // The starting person's is his own.
    State state;
    bool repeated;  // Stands in full above another child.
    int32_t motherRin;
};

// A person's line follows the father's ancestry and precedes the mother's.
class AncestryWalk {
public:
    // Returns the child above whom an ancestor stands in full: the first one it was asked about.
    using Claim = std::function<int32_t(int32_t rin, int32_t childRin)>;

    AncestryWalk(int32_t startRin, int generations, Claim claim);
    AncestryWalk(std::span<const ChartStep> path, int generations, Claim claim);

    bool AtEnd() const { return path_.empty(); }
    void Next();

    // From the starting person to the current line, one node to a generation.
    const std::vector<AncNode>& Path() const { return path_; }
    int Generation() const { return static_cast<int>(path_.size()); }
    std::vector<ChartStep> Snapshot() const;

private:
    // Returns the father to go on with, or 0.
    int32_t Push(int32_t rin);
    void ClimbFathersFrom(int32_t rin);

    int generations_;
    Claim claim_;
    std::vector<AncNode> path_;
};

struct DescNode {
    enum Kind : char { Individual = 'I', Marriage = 'M' };

    int32_t Id() const { return group[index]; }
    bool IsLast() const { return index + 1 == group.size(); }

    Kind kind;
    int generation;              // A marriage has that of the descendant.
    std::vector<int32_t> group;  // The marriages of one person, or the children of one marriage.
    size_t index;
};

// A person's line is followed by each marriage's, and that by its children's descendancies.
class DescendancyWalk {
public:
    DescendancyWalk(int32_t startRin, int generations);
    DescendancyWalk(std::span<const ChartStep> path, int generations);

    bool AtEnd() const { return path_.empty(); }
    // Without `descend`, passes over whatever lies below the current line.
    void Next(bool descend);

    // From the starting person to the current line, persons and marriages in turn.
    const std::vector<DescNode>& Path() const { return path_; }
    int Generation() const { return path_.back().generation; }
    std::vector<ChartStep> Snapshot() const;

private:
    // Goes to the first line below the current one, if there is any.
    bool Descend();

    int generations_;
    std::vector<DescNode> path_;
};

}  // namespace korveld
