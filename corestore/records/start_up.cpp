/*
 * Remembers in a settings file what a close knew of the database, and lets the next open use it
 * only for files whose modification dates still match. Constructing a StartUp vets and reads that
 * file, LastClose compares the stored dates with the files, and the schedule tells whether the
 * counts need testing. WriteOpened stores the schedule and empties the dates, so LastClose and any
 * Adapt must come before it. WriteClosed dates the files anew. While distrust_ is set, nothing is
 * saved.
 */
#include "corestore/records/start_up.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "corestore/records/layouts.h"
#include "platform/file.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr std::string_view kSection = "StartUp";
constexpr int64_t kFirstInterval = 5;
constexpr int64_t kLongestInterval = 10;
// One above the longest interval, so that it passes ReadOneTo's upper limit and yet is no real
// interval.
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

// What has the name: nothing, or a file by its device and number.
std::optional<std::pair<dev_t, ino_t>> IdentityOf(const std::string& path) {
    // lstat does not follow a link, so a link put in the file's place has an identity of its own.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

// A value out of range becomes 1, which brings the next recount nearest: with a limit of 10,
// stored values of 0, -3 and 12 all give 1.
int64_t ReadOneTo(int64_t most, const platform::IniFile& settings, std::string_view key,
                  int64_t whenMissing) {
    const int64_t value = settings.GetInt(kSection, key, whenMissing);
    return value >= 1 && value <= most ? value : 1;
}

}  // namespace

// Without either key, opensLeft_ starts at 0, so this open is due, and both numbers become 5. Once
// that 5 is stored, four opens count it down to 1 and the fifth is due. The initializers read
// opensLeft_ and interval_, so these must stay declared first.
RecountSchedule::RecountSchedule(const platform::IniFile& settings)
    : opensLeft_(ReadOneTo(kLongestInterval, settings, "OpenCnt", 1) - 1),
      interval_(ReadOneTo(kIntervalNotSet, settings, "OpenCntSet", kIntervalNotSet)),
      first_(interval_ == kIntervalNotSet),
      due_(opensLeft_ == 0) {
    if (first_) interval_ = kFirstInterval;
    if (due_) opensLeft_ = interval_;
}

// Right counts double the interval up to 10; wrong ones halve it, as in 10, 5, 2, 1. A shorter
// interval cuts opensLeft_ at once, a longer one applies when the countdown next runs out. Where
// no interval was stored before, wrong counts leave it at 5.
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

// recordFile_ must be set before Read, which judges the settings file against it. The schedule
// gets its real values only afterwards, from what Read accepted.
StartUp::StartUp(const std::string& directory)
    : directory_(directory),
      recordFile_(platform::FindFile(directory, kIndivFile)),
      settings_(std::string()),
      schedule_(settings_) {
    Read(platform::FindFile(directory, kFamilySettingsFile));
    schedule_ = RecountSchedule(settings_);
}

// What was read is believed only where the file that was examined kept the name throughout:
// another account may put one of its own there meanwhile.
void StartUp::Read(const std::string& path) {
    std::optional<std::pair<dev_t, ino_t>> examined = IdentityOf(path);
    distrust_ = platform::DistrustOf(path, recordFile_);
    if (distrust_ && platform::MayRemove(path) && platform::RemoveName(path)) {
        distrust_.reset();
        examined.reset();
    }
    if (distrust_) return;
    platform::IniFile read(path);
    // Where no file is expected, finding none afterwards is not enough: one may have come and gone
    // in between, so what was read must be empty too.
    if (IdentityOf(path) == examined && (examined || read.IsEmpty())) {
        settings_ = std::move(read);
        return;
    }
    distrust_ = platform::DistrustOf(path, recordFile_)
                    .value_or("another file took its name while it was read");
}

ClosingState StartUp::LastClose() const {
    const auto unchanged = [this](const DatedFile& file) {
        const std::string date = DateOf(directory_, file);
        // ClearDates stores an empty date and a missing file yields one, so without the first test
        // the two would match.
        return !date.empty() && date == settings_.GetString(kSection, file.key);
    };
    const auto count = [this](std::string_view key) {
        const int64_t value = settings_.GetInt(kSection, key, kUnknownCount);
        return value >= 0 && value <= MAX_RECORD_NUMBER ? static_cast<int32_t>(value)
                                                        : kUnknownCount;
    };

    ClosingState state;
    if (unchanged(kMarrDate)) state.counts.marriages = count("MarrCnt");
    // A changed individuals' file discredits both indexes, even if they kept their own dates. The
    // marriage count above depends on its own file alone.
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
    if (distrust_) {
        const std::string path = platform::FindFile(directory_, kFamilySettingsFile);
        platform::Warn(platform::Format(
            "The file\n%s\nis one where Marrowfen keeps what it knows of the database between "
            "uses, but %s. Nothing in it was believed, and the database was opened without "
            "it.\n\nAsk its owner, the account %s, or the owner of the folder, to remove it.",
            path.c_str(), distrust_->c_str(), platform::OwnerName(path).c_str()));
        return false;
    }
    schedule_.Write(settings_);
    ClearDates();
    return Save();
}

// The files must be in their final state by now, since a later write would change their dates and
// void what is stored here.
void StartUp::WriteClosed(const ClosingState& state) {
    settings_.SetInt(kSection, "IndivCnt", state.counts.individuals);
    settings_.SetInt(kSection, "AlphaDirtyFlag", !state.alphaValid);
    settings_.SetInt(kSection, "MergeDirtyFlag", !state.matchValid);
    settings_.SetInt(kSection, "MarrCnt", state.counts.marriages);
    for (const DatedFile& file : kDatedFiles) {
        const std::string date = DateOf(directory_, file);
        if (!date.empty()) settings_.SetString(kSection, file.key, date);
    }
    static_cast<void>(Save());
}

// What is not believed vouches for nothing.
bool StartUp::WriteChanged() {
    if (distrust_ || !settings_.Find(kSection, kIndivDate.key)) return true;
    ClearDates();
    return Save();
}

// The file that is not believed stays as it is, and the user has been told why.
bool StartUp::Save() const {
    if (distrust_) return false;
    return settings_.Save(platform::FileExists(recordFile_) ? recordFile_ : std::string());
}

// Without its file an index has no date, so LastClose reports it as not valid although the
// settings stay untouched. If the first removal fails, the second is not tried and the directory
// is not synced.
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
