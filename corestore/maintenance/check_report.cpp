#include "corestore/maintenance/check_report.h"

#include <algorithm>

#include "corestore/records/layouts.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

bool ReportUnwritable() {
    platform::Warn("Not enough disk space to complete report.", kCheckFailedTitle);
    return false;
}

}  // namespace

bool CheckReport::Create(const std::string& path, const std::string& directory) {
    if (!file_.emplace(path, platform::FileWriter::Target::Output).Ok()) {
        if (platform::LastError() != platform::kRefused) {
            platform::Warn("Could not create report file", kCheckFailedTitle);
        }
        file_.reset();
        return false;
    }
    const std::string date = platform::PaddedDate(platform::Now());
    // A folder's name may hold any character but "/": a control character in it is a blank here.
    std::string location = directory;
    platform::BlankControlsInUtf8(location);
    return WriteReportText(
        platform::Format("Database Check/Repair Report \n\nDate: %s \nDatabase location: %s \n",
                         date.c_str(), location.c_str()));
}

bool CheckReport::Add(const std::vector<std::string>& findings, Outcome outcome) {
    beforeLastAdd_ = written_;
    std::string entries;
    for (std::string finding : findings) {
        // The text of a damaged or older record that it quotes may hold a control character.
        platform::BlankControls(finding, platform::LineBreaks::Kept);
        entries.append("\n\nERROR: ").append(platform::StoredToUtf8(finding));
        if (outcome == Outcome::Fixed) entries += "\n(FIXED)";
    }
    if (!WriteReportText(entries)) return false;
    written_.reported += findings.size();
    if (outcome != Outcome::Found) written_.fixed += findings.size();
    return true;
}

void CheckReport::Withdraw() {
    written_ = beforeLastAdd_;
}

bool CheckReport::WriteTotals(bool repair) {
    std::string totals = platform::Format("\n\n\nTotal errors reported: %zu", written_.reported);
    if (repair) totals += platform::Format("\nTotal errors fixed: %zu", written_.fixed);
    return WriteReportText(totals);
}

bool CheckReport::Close() {
    if (!file_) return true;
    platform::FileWriter file = std::move(*file_);
    file_.reset();
    // The user has been told of the write that failed.
    if (!file.Ok()) return false;
    // No report is left behind, not even an earlier one.
    if (IsEmpty()) {
        platform::RemoveFile(file.Path());
        return true;
    }
    // What lies beyond was withdrawn.
    return (file.Cut(written_.bytes) && file.Finish()) || ReportUnwritable();
}

bool CheckReport::WriteReportText(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    if (!file_->Cut(written_.bytes) || !file_->Write(bytes) || !file_->Flush()) {
        return ReportUnwritable();
    }
    written_.bytes += bytes.size();
    return true;
}

}  // namespace korveld
