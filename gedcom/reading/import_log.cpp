#include "gedcom/reading/import_log.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/path.h"

namespace trelox {
namespace {

using Kind = RecordNumber::Kind;

std::string Heading(const GedcomLine& line, RecordNumber record) {
    std::string text =
        "GEDCOM line " + std::to_string(line.number) + " not recognizable or too long";
    if (record.kind != Kind::None) {
        text += record.kind == Kind::Individual ? " for RIN " : " for MRIN ";
        text += std::to_string(record.number);
    }
    return text + ':';
}

// A line can be as long as the file. Of a long one, the listing shows what a reader takes in at a
// glance, and says how long it is.
constexpr size_t kMostQuoted = 300;

bool ContinuesUtf8Character(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// `length` is that of the whole line, of which `line` may hold only the start.
void AppendQuoted(std::string& text, std::string_view line, uint64_t length) {
    if (line.size() <= kMostQuoted && length <= line.size()) {
        text += line;
        return;
    }
    // Nor is a character of a UTF-8 file cut in two.
    constexpr size_t kLongestCharacter = 4;
    size_t end = std::min(kMostQuoted, line.size());
    while (end > kMostQuoted - kLongestCharacter && end < line.size() &&
           ContinuesUtf8Character(line[end])) {
        --end;
    }
    text.append(line.substr(0, end)).append(" ... (");
    text.append(Grouped(std::max<uint64_t>(length, line.size()))).append(" characters in all)");
}

// The listing quotes the line in the characters that the file holds; notes take it in stored
// characters.
std::string Quotation(const LogEntry& entry, std::string_view line) {
    std::string text = "  ";
    if (entry.context) text.append("(").append(*entry.context).append(") ");
    const GedcomLine& read = entry.line;
    AppendQuoted(text, line, read.length > read.text.size() ? read.length : line.size());
    std::ranges::replace(text, '\0', ' ');
    return text;
}

}  // namespace

std::string Grouped(uint64_t number) {
    std::string digits = std::to_string(number);
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string LogEntry::AsNote() const {
    // A family's notes end up among a partner's, so they say which family they are about.
    const RecordNumber named = record.kind == Kind::Family ? record : RecordNumber{};
    return Heading(line, named) + "\r\n" + Quotation(*this, line.stored) + "\r\n";
}

std::string GedcomImportLog::PathFor(const std::string& gedcomPath, const std::string& directory) {
    const std::string name = platform::FileNameOf(gedcomPath);
    return platform::JoinPath(directory, name.substr(0, name.rfind('.')) + ".lst");
}

GedcomImportLog::GedcomImportLog(std::string path)
    : output_(std::move(path), LineOutput::WhenFull::Stop) {}

void GedcomImportLog::WriteHeader(std::string_view gedcomName, std::string_view source,
                                  std::string_view characterSet) {
    output_.WriteLine({"GEDCOM File Name: ", gedcomName, " "});
    output_.WriteLine({"Source: ", source, " "});
    output_.WriteLine({"Date: ", platform::PaddedDate(platform::Now()), " "});
    if (!characterSet.empty()) output_.WriteLine({"Character set: ", characterSet});
    output_.WriteLine({});
    output_.WriteLine({"The following GEDCOM lines were partially added or could not be added"});
    output_.WriteLine({"     to the database files:"});
    output_.WriteLine({});
}

void GedcomImportLog::Write(const LogEntry& entry) {
    leftOut_ = true;
    output_.WriteLine({Heading(entry.line, entry.record)});
    std::string_view quoted = entry.line.text;
    std::string listed;
    if (characterSet_ && !IsAscii(quoted)) {
        listed = ToListed(characterSet_->Set(), quoted);
        quoted = listed;
    }
    output_.WriteLine({Quotation(entry, quoted), " "});
    output_.WriteLine({});
}

void GedcomImportLog::WriteText(std::string_view text) {
    leftOut_ = true;
    output_.WriteLine({text});
}

void GedcomImportLog::WriteNotice(std::string_view text) {
    output_.WriteLine({text});
    output_.WriteLine({});
}

void GedcomImportLog::Show() {
    if (!leftOut_) output_.WriteLine({"Nothing was left out."});
    output_.Finish();
    platform::CurrentHost().ShowTextFile(output_.Path());
}

}  // namespace trelox
