#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device_context.h"

namespace marrowfen {

class CReportJob;

// What the ancestry and the descendancy chart differ in, apart from their walks.
struct IndentedStyle {
    std::string_view title;  // The starting person's name follows.
    int titleNameWidth;
    int indent;  // Wanted, for each generation.
    // What the indents must leave of the page at the deepest line, and at the deepest reference.
    int lineRoom;
    int referenceRoom;
    bool suppressRins;
};

// A page of either chart, filled from the top one line at a time.
class IndentedPage {
public:
    IndentedPage(platform::DeviceContext& dc, const CReportJob& job, const IndentedStyle& style,
                 int number, int deepestGeneration, int deepestCut);

    int Number() const { return number_; }
    // From 1.
    int Line() const { return line_; }
    bool IsFull() const { return line_ > capacity_; }
    void NextLine() { ++line_; }

    void DrawTitles() const;
    // The rest draw on the current line. `printedOn` is 0 where the person stands in full.
    void DrawPerson(int generation, int32_t rin, int printedOn) const;
    void DrawSpouse(int generation, int32_t mrin, int32_t descendantRin) const;

    // The people of one generation hang on a stem to the left of their names.
    enum class Toward { Top, Bottom };
    void DrawStem(int generation) const;
    void DrawBranch(int generation, Toward toward) const;

private:
    struct LineText {
        std::string_view prefix;
        int32_t rin;
        int weddingYear;
        std::string reference;
    };

    int Top() const { return firstTop_ - (line_ - 1) * step_; }
    int Middle() const { return Top() - step_ / 2; }
    int Bottom() const { return Top() - step_; }
    int IndentOf(int generation) const { return left_ + (generation - 1) * indent_; }
    int StemOf(int generation) const { return IndentOf(generation - 1) + indent_ / 3; }

    void DrawLine(int x, const LineText& text) const;
    void Shade(int x, int width) const;

    platform::DeviceContext& dc_;
    const CReportJob& job_;
    IndentedStyle style_;
    int number_;
    bool hasTitles_;
    int capacity_;
    int firstTop_;
    int left_;
    int right_;
    int indent_;
    int step_;
    int line_ = 1;
};

}  // namespace marrowfen
