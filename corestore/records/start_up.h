// What a close leaves in "family.ini" to save the next open some work. It is believed only for
// files that have not changed since.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ini_file.h"

namespace korveld {

inline constexpr int32_t kUnknownCount = -1;

struct ActiveCounts {
    int32_t individuals = kUnknownCount;
    int32_t marriages = kUnknownCount;

    bool operator==(const ActiveCounts&) const = default;
};

struct ClosingState {
    ActiveCounts counts;
    bool alphaValid = false;
    bool matchValid = false;
};

// When the remembered counts are next put to the test. The interval grows while they prove right.
class RecountSchedule {
public:
    explicit RecountSchedule(const platform::IniFile& settings);

    bool IsDue() const { return due_; }
    void Adapt(bool countsWereRight);
    void Write(platform::IniFile& settings) const;

private:
    int64_t opensLeft_;
    int64_t interval_;
    bool first_;
    bool due_;
};

class StartUp {
public:
    // A file that somebody who may not write the records could have written is not believed: the
    // user's own takes its place where she may remove it.
    explicit StartUp(const std::string& directory);

    ClosingState LastClose() const;
    bool KeepsAlphaIndexUp() const;
    RecountSchedule& Schedule() { return schedule_; }

    // Failing to write these only costs the next open some work.
    // From an open to its close nothing is believed, so nothing is after a run that never closed.
    // False when that could not be written, so that what the last close said still stands.
    // A file that is not believed and stays is named to the user here.
    [[nodiscard]] bool WriteOpened();
    void WriteClosed(const ClosingState& state);
    // For files that are about to be changed without an open. False when it could not be
    // written, and what the last close said still stands.
    bool WriteChanged();

    // The index files go, and with them whatever a close said of them. For when what the
    // database holds changes while a close may still vouch for them.
    [[nodiscard]] static bool RemoveIndexes(const std::string& directory);

private:
    void Read(const std::string& path);
    void ClearDates();
    bool Save() const;

    std::string directory_;
    std::string recordFile_;
    std::optional<std::string> distrust_;  // Why a file that stays is not believed.
    platform::IniFile settings_;
    RecountSchedule schedule_;
};

}  // namespace korveld
