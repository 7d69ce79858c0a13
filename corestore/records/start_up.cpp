#include "corestore/records/start_up.h"

#include <algorithm>

#include "corestore/records/layouts.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr std::string_view kSection = "StartUp";
constexpr int64_t kFirstInterval = 5;
constexpr int64_t kLongestInterval = 10;
constexpr int64_t kIntervalNotSet = 11;

struct DatedFile {
    std::string_view name;
    std::string_view key;
};

constexpr DatedFile kIndivDate = {kIndivFile, "IndivDate"};
constexpr DatedFile kMarrDate = {kMarrFile, "MarrDate"};
constexpr DatedFile kAlphaDate = {kAlphaFile, "AlphaDate"};
constexpr DatedFile kMergeDate = {kMatchFile, "MergeDate"};
constexpr DatedFile kDatedFiles[] = {kIndivDate, kMarrDate, kAlphaDate, kMergeDate};

// 24 characters, exact to the nanosecond; empty for a file that does not exist.
std::string DateOf(const std::string& directory, const DatedFile& file) {
    const auto time = platform::ModifiedTime(platform::FindFile(directory, file.name));
    return time ? platform::Format("%014ld.%09ld", time->tv_sec, time->tv_nsec) : "";
}

int64_t ReadOneTo(int64_t most, const platform::IniFile& settings, std::string_view key,
                  int64_t whenMissing) {
    const int64_t value = settings.GetInt(kSection, key, whenMissing);
    return value >= 1 && value <= most ? value : 1;
}

}  // namespace

RecountSchedule::RecountSchedule(const platform::IniFile& settings)
    : opensLeft_(ReadOneTo(kLongestInterval, settings, "OpenCnt", 1) - 1),
      interval_(ReadOneTo(kIntervalNotSet, settings, "OpenCntSet", kIntervalNotSet)),
      first_(interval_ == kIntervalNotSet),
      due_(opensLeft_ == 0) {
    if (first_) interval_ = kFirstInterval;
    if (due_) opensLeft_ = interval_;
}

void RecountSchedule::Adapt(bool countsWereRight) {
    if (countsWereRight) {
        interval_ = std::min(2 * interval_, kLongestInterval);
    } else if (!first_) {
        interval_ = std::max<int64_t>(interval_ / 2, 1);
        opensLeft_ = std::min(opensLeft_, interval_);
    }
}

void RecountSchedule::Write(platform::IniFile& settings) const {
    settings.SetInt(kSection, "OpenCnt", opensLeft_);
    settings.SetInt(kSection, "OpenCntSet", interval_);
}

StartUp::StartUp(const std::string& directory)
    : directory_(directory),
      settings_(platform::FindFile(directory, kFamilySettingsFile)),
      schedule_(settings_) {}

ClosingState StartUp::LastClose() const {
    const auto unchanged = [this](const DatedFile& file) {
        const std::string date = DateOf(directory_, file);
        return !date.empty() && date == settings_.GetString(kSection, file.key);
    };
    const auto count = [this](std::string_view key) {
        const int64_t value = settings_.GetInt(kSection, key, kUnknownCount);
        return value >= 0 && value <= MAX_RECORD_NUMBER ? static_cast<int32_t>(value)
                                                        : kUnknownCount;
    };

    ClosingState state;
    if (unchanged(kMarrDate)) state.counts.marriages = count("MarrCnt");
    if (!unchanged(kIndivDate)) return state;
    state.counts.individuals = count("IndivCnt");
    state.alphaValid = unchanged(kAlphaDate) && !settings_.GetInt(kSection, "AlphaDirtyFlag", 0);
    state.matchValid = unchanged(kMergeDate) && !settings_.GetInt(kSection, "MergeDirtyFlag", 0);
    return state;
}

bool StartUp::KeepsAlphaIndexUp() const {
    return settings_.GetInt("Family", "AlphaMnt", 1) != 0;
}

bool StartUp::WriteOpened() {
    schedule_.Write(settings_);
    ClearDates();
    return settings_.Save();
}

void StartUp::WriteClosed(const ClosingState& state) {
    settings_.SetInt(kSection, "IndivCnt", state.counts.individuals);
    settings_.SetInt(kSection, "AlphaDirtyFlag", !state.alphaValid);
    settings_.SetInt(kSection, "MergeDirtyFlag", !state.matchValid);
    settings_.SetInt(kSection, "MarrCnt", state.counts.marriages);
    for (const DatedFile& file : kDatedFiles) {
        const std::string date = DateOf(directory_, file);
        if (!date.empty()) settings_.SetString(kSection, file.key, date);
    }
    static_cast<void>(settings_.Save());
}

bool StartUp::WriteChanged() {
    if (!settings_.Find(kSection, kIndivDate.key)) return true;
    ClearDates();
    return settings_.Save();
}

bool StartUp::RemoveIndexes(const std::string& directory) {
    constexpr std::string_view kIndexFiles[] = {kAlphaFile, kMatchFile};
    return std::ranges::all_of(kIndexFiles,
                               [&](std::string_view name) {
                                   return platform::RemoveFile(platform::FindFile(directory, name));
                               }) &&
           platform::SyncDirectory(directory);
}

void StartUp::ClearDates() {
    for (const DatedFile& file : kDatedFiles) {
        if (settings_.Find(kSection, file.key)) settings_.SetString(kSection, file.key, "");
    }
}

}  // namespace korveld
