#include "gedcom/reading/gedcom_line.h"

#include <algorithm>

#include "platform/text.h"

namespace trelox {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SplitTagAndValue(std::string_view rest, GedcomLine& line) {
    line.tag = rest.substr(0, rest.find_first_of(" \t"));
    line.value = rest.substr(std::min(line.tag.size() + 1, rest.size()));
}

// Its spacing is not held against such a line: to miss one would run two records together.
void SplitRecordLine(std::string_view rest, GedcomLine& line) {
    line.level = 0;
    rest = platform::Trim(rest);
    const size_t close = rest.starts_with('@') ? rest.find('@', 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
        line.xref = rest.substr(1, close - 1);
        rest = platform::Trim(rest.substr(close + 1));
    }
    SplitTagAndValue(rest, line);
}

}  // namespace

GedcomLine ParseLine(int64_t number, std::string_view text) {
    GedcomLine line = {number, text};
    if (text.size() < 2 || !IsDigit(text[0]) || IsDigit(text[1])) return line;
    if (text[0] == '0') {
        SplitRecordLine(text.substr(1), line);
    } else if (text[1] == ' ') {
        line.level = text[0] - '0';
        // A NUL would end the value early without anybody knowing; with no tag, the line is listed.
        if (text.find('\0') == std::string_view::npos) SplitTagAndValue(text.substr(2), line);
    }
    return line;
}

std::string_view XrefIn(std::string_view text) {
    const size_t first = text.find('@');
    const size_t last = text.rfind('@');
    return first < last ? text.substr(first + 1, last - first - 1) : std::string_view();
}

}  // namespace trelox
