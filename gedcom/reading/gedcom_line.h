#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trelox {

// One line, taken apart: "level [@xref@] TAG [value]". It points into the text it was made from.
struct GedcomLine {
    static constexpr int kNoLevel = -1;

    int64_t number = 0;
    std::string_view text;    // As the file has it, with the lines that continue it, if any.
    std::string_view stored;  // In stored characters, with what continues it joined on.
    int level = kNoLevel;     // A line without one has no other parts either.
    std::string_view xref;    // Of the record that a level-0 line begins.
    std::string_view tag;
    // All that follows the tag and one blank, without the first of two "@" that begin it.
    std::string_view value;
    std::string_view pointer;  // The cross-reference that is the whole value, if it is one.
    bool lossy = false;        // A character with no stored byte stands as "?".
    // Of a line longer than the notes file can hold, only the start is read: `text` and `value`
    // fall short of what the file has, which is this long.
    uint64_t length = 0;
    bool cut = false;  // Of the value.

    bool BeginsRecord() const { return level == 0; }
    // Some programs put an end-of-file byte straight after the tag.
    bool IsTrailer() const { return BeginsRecord() && tag.starts_with("TRLR"); }
};

// The parts are taken from the stored text; `text` is what the listing quotes.
GedcomLine ParseLine(int64_t number, std::string_view stored, std::string_view text);
inline GedcomLine ParseLine(int64_t number, std::string_view text) {
    return ParseLine(number, text, text);
}

// A copy of a line, for when it is not yet known whether it will be listed.
class KeptLine {
public:
    explicit KeptLine(const GedcomLine& line)
        : number_(line.number),
          text_(line.text),
          storedAt_(text_.size()),
          lossy_(line.lossy),
          length_(line.length),
          cut_(line.cut) {
        if (line.stored.data() != line.text.data()) text_ += line.stored;
    }

    GedcomLine Line() const {
        const std::string_view text = std::string_view(text_).substr(0, storedAt_);
        const std::string_view stored =
            storedAt_ < text_.size() ? std::string_view(text_).substr(storedAt_) : text;
        GedcomLine line = ParseLine(number_, stored, text);
        line.lossy = lossy_;
        line.length = length_;
        line.cut = cut_;
        return line;
    }

private:
    int64_t number_;
    std::string text_;  // Followed by the stored text, when that differs.
    uint32_t storedAt_;
    bool lossy_;
    uint64_t length_;
    bool cut_;
};

// What stands between the first "@" and the last; empty when there are not two.
std::string_view XrefIn(std::string_view text);

}  // namespace trelox
