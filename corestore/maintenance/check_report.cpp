#include "corestore/maintenance/check_report.h"

#include <algorithm>

#include "corestore/records/layouts.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

bool IsRecordFile(const std::string& path, const std::string& directory) {
    return std::ranges::any_of(kRecordFiles, [&](std::string_view name) {
        return platform::SameFile(path, platform::FindFile(directory, name));
    });
}

bool ReportUnwritable() {
    platform::Warn("Not enough disk space to complete report.", kCheckFailedTitle);
    return false;
}

}  // namespace

bool CheckReport::Create(const std::string& path, const std::string& directory) {
    if (!IsRecordFile(path, directory))
        file_ = platform::File::Open(path, platform::File::Mode::Create);
    if (!file_.IsOpen()) {
        platform::Warn("Could not create report file", kCheckFailedTitle);
        return false;
    }
    const std::string date = platform::PaddedDate(platform::Now());
    return WriteReportText(
        platform::Format("Database Check/Repair Report \n\nDate: %s \nDatabase location: %s \n",
                         date.c_str(), directory.c_str()));
}

bool CheckReport::Add(const std::vector<std::string>& findings, Outcome outcome) {
    beforeLastAdd_ = written_;
    std::string entries;
    for (const std::string& finding : findings) {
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
    if (!file_.IsOpen()) return true;
    if (IsEmpty()) {
        file_.Close();
        platform::RemoveFile(file_.Path());
        return true;
    }
    // What lies beyond was withdrawn, or written only in part.
    return (file_.Truncate(written_.bytes) && file_.Sync() && file_.Close()) || ReportUnwritable();
}

bool CheckReport::WriteReportText(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    if (!file_.WriteAt(written_.bytes, bytes)) return ReportUnwritable();
    written_.bytes += bytes.size();
    return true;
}

}  // namespace korveld
