#pragma once

#include <cstdint>
#include <vector>

namespace marrowfen {

// The way up from the individual at whom the user started to the primary: a stack of RINs, each a
// child of the next. Its size is the number of generations that the primary lies above the start.
class NavigationHistory {
public:
    bool IsEmpty() const { return rins_.empty(); }
    int Size() const { return static_cast<int>(rins_.size()); }
    // Where the back button leads; 0 when the history is empty.
    int32_t Last() const { return rins_.empty() ? 0 : rins_.back(); }
    const std::vector<int32_t>& Rins() const { return rins_; }

    void Push(int32_t rin) { rins_.push_back(rin); }
    void Append(const std::vector<int32_t>& path);
    // Removes and returns the last entry, passing over those whose person has been deleted since.
    // 0 when none is left.
    int32_t Pop();
    // Drops the oldest entries, up to and including the first that holds the RIN, if any does.
    void DropThrough(int32_t rin);
    void Clear() { rins_.clear(); }

private:
    std::vector<int32_t> rins_;
};

}  // namespace marrowfen
