#pragma once

#include <stdexcept>

namespace korveld {

// Why a read or a change cannot go on, in words for the user. The change is then undone.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kInvalidPointer[] = "Invalid pointer error.\nRun Check/Repair.";
inline constexpr char kEndlessLoop[] = "Endless loop error.\nRun Check/Repair.";

}  // namespace korveld
