#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/host.h"

namespace platform {

// The Host's progress dialog, for the length of a scope. Its calls are cheap enough to make for
// every record: the dialog repaints by the clock, a few times a second.
class Progress {
public:
    explicit Progress(const ProgressLayout& layout);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress();

    void SetText(size_t row, std::string text);
    void SetCount(size_t row, int64_t count);
    // True once for each press of Cancel.
    bool CancelPressed();

private:
    using Clock = std::chrono::steady_clock;

    void RefreshWhenDue();
    void Refresh();

    std::unique_ptr<ProgressDisplay> display_;
    std::vector<std::variant<std::string, int64_t>> values_;
    Clock::time_point nextRefresh_;
};

}  // namespace platform
