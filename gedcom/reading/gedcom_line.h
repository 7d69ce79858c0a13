#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trelox {

// One line, taken apart: "level [@xref@] TAG [value]". It points into the text it was made from.
struct GedcomLine {
    static constexpr int kNoLevel = -1;

    int64_t number = 0;
    std::string_view text;
    int level = kNoLevel;   // A line without one has no other parts either.
    std::string_view xref;  // Of the record that a level-0 line begins.
    std::string_view tag;
    std::string_view value;  // All that follows the tag and one blank.

    bool BeginsRecord() const { return level == 0; }
    // Some programs put an end-of-file byte straight after the tag.
    bool IsTrailer() const { return BeginsRecord() && tag.starts_with("TRLR"); }
};

GedcomLine ParseLine(int64_t number, std::string_view text);

// A copy of a line, for when it is not yet known whether it will be listed.
class KeptLine {
public:
    explicit KeptLine(const GedcomLine& line) : number_(line.number), text_(line.text) {}

    GedcomLine Line() const { return ParseLine(number_, text_); }

private:
    int64_t number_;
    std::string text_;
};

// What stands between the first "@" and the last; empty when there are not two.
std::string_view XrefIn(std::string_view text);

}  // namespace trelox
