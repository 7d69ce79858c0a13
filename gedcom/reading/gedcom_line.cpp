#include "gedcom/reading/gedcom_line.h"

#include <algorithm>

#include "platform/text.h"

namespace trelox {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "@N1@"; "@@" stands for a text "@".
std::string_view PointerIn(std::string_view value) {
    if (value.empty() || (value.front() != '@' && value.front() != ' ')) return {};
    value = platform::Trim(value);
    const bool framed = value.size() > 2 && value.front() == '@' && value.back() == '@';
    const std::string_view xref = framed ? value.substr(1, value.size() - 2) : std::string_view();
    return xref.find('@') == std::string_view::npos ? xref : std::string_view();
}

void SplitTagAndValue(std::string_view rest, GedcomLine& line) {
    line.tag = rest.substr(0, rest.find_first_of(" \t"));
    line.value = rest.substr(std::min(line.tag.size() + 1, rest.size()));
    line.pointer = PointerIn(line.value);
    // What a CONC line holds goes on in the middle of a value, where an "@" stands for itself.
    if (line.value.starts_with("@@") && line.tag != "CONC") line.value.remove_prefix(1);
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

GedcomLine ParseLine(int64_t number, std::string_view stored, std::string_view text) {
    GedcomLine line = {.number = number, .text = text, .stored = stored, .length = text.size()};
    if (stored.size() < 2 || !IsDigit(stored[0]) || IsDigit(stored[1])) return line;
    if (stored[0] == '0') {
        SplitRecordLine(stored.substr(1), line);
    } else if (stored[1] == ' ') {
        line.level = stored[0] - '0';
        // A NUL would end the value early without anybody knowing; with no tag, the line is listed.
        if (stored.find('\0') == std::string_view::npos) SplitTagAndValue(stored.substr(2), line);
    }
    return line;
}

std::string_view XrefIn(std::string_view text) {
    const size_t first = text.find('@');
    const size_t last = text.rfind('@');
    return first < last ? text.substr(first + 1, last - first - 1) : std::string_view();
}

}  // namespace trelox
