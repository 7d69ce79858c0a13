#include "gedcom/reading/import_log.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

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

// The listing quotes in UTF-8; notes in stored characters, a byte each.
size_t CharactersIn(std::string_view text, bool utf8) {
    if (!utf8) return text.size();
    return static_cast<size_t>(
        std::ranges::count_if(text, [](char c) { return !ContinuesUtf8Character(c); }));
}

// Where the character after the first `count` begins, so that none is cut in two.
size_t EndOfCharacters(std::string_view text, size_t count, bool utf8) {
    if (!utf8) return std::min(count, text.size());
    size_t at = 0;
    for (size_t begun = 0; at < text.size(); ++at) {
        if (!ContinuesUtf8Character(text[at]) && begun++ == count) break;
    }
    return at;
}

// `line` is what the reader kept of `read`. The length of a line that the reader cut is that of
// the file's bytes, since the rest of it was never read as characters.
void AppendQuoted(std::string& text, std::string_view line, bool utf8, const GedcomLine& read) {
    const bool cut = read.length > read.text.size();
    const size_t end = EndOfCharacters(line, kMostQuoted, utf8);
    if (end == line.size() && !cut) {
        text += line;
        return;
    }
    text.append(line.substr(0, end)).append(" ... (");
    if (cut) {
        text.append(Grouped(read.length)).append(" bytes in all)");
    } else {
        text.append(Grouped(CharactersIn(line, utf8))).append(" characters in all)");
    }
}

// The listing quotes the line in the characters that the file holds; notes take it in stored
// characters.
std::string Quotation(const LogEntry& entry, std::string_view line, bool utf8) {
    std::string text = "  ";
    if (entry.context) text.append("(").append(*entry.context).append(") ");
    AppendQuoted(text, line, utf8, entry.line);
    // Notes take no control character; the listing blanks its own.
    if (!utf8) platform::BlankControls(text);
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
    return Heading(line, named) + "\r\n" + Quotation(*this, line.stored, /*utf8=*/false) + "\r\n";
}

std::string GedcomImportLog::PathFor(const std::string& gedcomPath, const std::string& directory) {
    const std::string name = platform::FileNameOf(gedcomPath);
    return platform::JoinPath(directory, name.substr(0, name.rfind('.')) + ".lst");
}

// A control character in a line of the file, or in its name, would garble the listing.
GedcomImportLog::GedcomImportLog(std::string path)
    : output_(std::move(path), LineOutput::WhenFull::Stop, LineOutput::Breaks::AsBlanksInUtf8) {}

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
    output_.WriteLine({Quotation(entry, quoted, /*utf8=*/true), " "});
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
