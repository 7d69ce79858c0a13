// Where things stand on a pedigree chart. Position 1 is the root, and the father and mother of
// position n are 2n and 2n + 1.
#pragma once

#include <array>
#include <bit>

#include "platform/device_context.h"

namespace marrowfen {

inline constexpr int kFewestGensPerPage = 4;
inline constexpr int kMostGensPerPage = 6;

constexpr int GenerationOf(int position) {
    return std::bit_width(static_cast<unsigned>(position));
}

constexpr bool IsMothersPosition(int position) {
    return position > 1 && position % 2 == 1;
}

// The rule on which a name stands.
struct NameLine {
    int left;
    int right;
    int y;
};

struct PedigreeChartLayout {
    // A generation after the first: its first couple's rows, and the step to the next couple.
    struct Column {
        int father;
        int mother;
        int step;
    };

    struct SubmitterBox {
        platform::Rect frame;
        int rule;     // Above the telephone number and the date.
        int divider;  // Between them.
        int dateIndent;
        int firstLine;
        int lineStep;
    };

    static PedigreeChartLayout ForChart(int generations, platform::Size page);
    static PedigreeChartLayout ForBlankForm(platform::Size page);

    int PositionCount() const { return (1 << generations) - 1; }
    NameLine LineOf(int position) const;
    // The top left corner of the position's number, drawn before its line.
    platform::Point NumberOf(int position) const;

    int generations;
    int left;
    int right;
    int rootBracket;  // Where generation 2 begins.
    int parentsEnd;   // Where it ends, and generation 3 begins.
    int columnWidth;  // From generation 3 on.
    NameLine root;
    NameLine spouse;
    std::array<Column, kMostGensPerPage - 1> columns;
    SubmitterBox submitter;
    int sameAsRow;
    int chartNumberRow;
    int dateRow;  // Of a chart without the submitter box.
};

// How far a form that needs this width moves to the left, into its margin, on a narrower page.
int LeftShift(int neededWidth, platform::Size page);

}  // namespace marrowfen
