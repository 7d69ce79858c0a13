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

// The listing quotes the line in the characters that the file holds; notes take it in stored
// characters.
std::string Quotation(const LogEntry& entry, std::string_view line) {
    std::string text = "  ";
    if (entry.context) text.append("(").append(*entry.context).append(") ");
    text += line;
    std::ranges::replace(text, '\0', ' ');
    return text;
}

}  // namespace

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
