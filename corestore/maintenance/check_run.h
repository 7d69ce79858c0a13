#pragma once

#include <functional>
#include <string>
#include <vector>

#include "corestore/maintenance/check_report.h"
#include "corestore/records/record_store.h"
#include "platform/progress.h"

namespace korveld {

inline constexpr char kCheckTitle[] = "Check/Repair";

// Thrown to end the run. The user has asked for it, or has been told why.
struct CheckStopped {};

// What the checks of one run of Check/Repair work with. A check makes its repairs in memory; they
// are written when it ends, and only after the report holds its findings.
class CheckRun {
public:
    static platform::ProgressLayout Layout();

    CheckRun(RecordStore& files, bool repairing, CheckReport& report, platform::Progress& progress);

    void Perform(const char* activity, const std::function<void(CheckRun&)>& check);

    void ShowActivity(const char* activity);
    void ShowDetail(const char* detail);
    // For every record: shows the number and lets the user cancel.
    void Step(int32_t number);

    // Returns whether the caller is to repair what it found.
    bool ReportError(std::string finding);
    // For a finding about one record: "(RIN 12) text".
    bool ReportError(const char* label, int32_t number, const std::string& text);
    // For a check that has put its own repairs on disk, or could not.
    void ReportNow(const std::vector<std::string>& findings, CheckReport::Outcome outcome);

    RecordStore& store;
    const bool repair;

private:
    bool CheckCancel();
    void Settle();

    CheckReport& report_;
    platform::Progress& progress_;
    std::vector<std::string> findings_;
};

inline constexpr char kRin[] = "RIN";
inline constexpr char kMrin[] = "MRIN";

}  // namespace korveld
