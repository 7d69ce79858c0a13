/*
 * Carries one check at a time from its start to a settled result. Findings gather in findings_
 * while the check runs; Settle then moves them to the report and commits the store. A stop,
 * whether the user's or that of a failed write, leaves Perform as CheckStopped.
 */
#include "corestore/maintenance/check_run.h"

#include <utility>

#include "platform/text.h"

namespace korveld {
namespace {

// The order matches the three captions in Layout.
enum Row { kDirectoryRow, kActivityRow, kDetailRow };

}  // namespace

using Outcome = CheckReport::Outcome;

platform::ProgressLayout CheckRun::Layout() {
    return {kCheckTitle, "", {"Checking Database Files in:", "Checking:", ""}, true};
}

CheckRun::CheckRun(RecordStore& files, bool repairing, CheckReport& report,
                   platform::Progress& progress)
    : store(files), repair(repairing), report_(report), progress_(progress) {
    progress_.SetText(kDirectoryRow, store.Directory());
}

void CheckRun::Perform(const char* activity, const std::function<void(CheckRun&)>& check) {
    ShowActivity(activity);
    try {
        check(*this);
    } catch (const CheckStopped&) {
        // What was repaired before the user cancelled stays repaired.
        Settle();
        throw;
    }
    Settle();
    ShowDetail("");
}

// The report comes first: when Add fails, the throw skips Commit. Emptying findings_ beforehand
// keeps a finding from being settled twice.
void CheckRun::Settle() {
    const std::vector<std::string> findings = std::exchange(findings_, {});
    if (findings.empty()) return;
    if (!report_.Add(findings, repair ? Outcome::Fixed : Outcome::Found)) throw CheckStopped();
    if (!repair || store.Commit()) return;
    // These entries say FIXED, but the commit failed. Withdraw undoes just the latest Add, so it
    // must run before ReportNow enters the same findings as found.
    report_.Withdraw();
    ReportNow(findings, Outcome::Found);
    throw CheckStopped();
}

void CheckRun::ShowActivity(const char* activity) {
    progress_.SetText(kActivityRow, activity);
}

void CheckRun::ShowDetail(const char* detail) {
    progress_.SetText(kDetailRow, detail);
}

void CheckRun::Step(int32_t number) {
    // Records 10, 20 and 30 update the count, but Cancel is looked at for each record.
    if (number % 10 == 0) progress_.SetCount(kDetailRow, number);
    if (CheckCancel()) throw CheckStopped();
}

bool CheckRun::CheckCancel() {
    return progress_.CancelPressed() &&
           platform::Confirm("Check/Repair is not complete.\nAre you sure you want to quit?",
                             kCheckTitle, platform::Icon::Warning);
}

bool CheckRun::ReportError(std::string finding) {
    findings_.push_back(std::move(finding));
    return repair;
}

bool CheckRun::ReportError(const char* label, int32_t number, const std::string& text) {
    return ReportError(platform::Format("(%s %d) %s", label, number, text.c_str()));
}

void CheckRun::ReportNow(const std::vector<std::string>& findings, Outcome outcome) {
    if (!report_.Add(findings, outcome)) throw CheckStopped();
}

}  // namespace korveld
