#pragma once

#include <cstdint>
#include <deque>
#include <utility>

namespace korveld {

// A list that serves as a queue too. Adding at the end never moves the other entries, so a
// pointer to an entry can be handed to a caller.
template <typename T>
class CGrowArray {
public:
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    T& operator[](int32_t index) { return entries_[index]; }
    const T& operator[](int32_t index) const { return entries_[index]; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Returns the new count.
    int32_t Add(T value) {
        entries_.push_back(std::move(value));
        return Count();
    }

    // These two ignore an index out of range.
    void InsertAt(int32_t index, T value) {
        if (index >= 0 && index <= Count()) entries_.insert(begin() + index, std::move(value));
    }
    void RemoveAt(int32_t index) {
        if (index >= 0 && index < Count()) entries_.erase(begin() + index);
    }

    // The array must not be empty.
    T TakeFirst() {
        T first = std::move(entries_.front());
        RemoveAt(0);
        return first;
    }

    void Clear() { entries_ = {}; }

private:
    std::deque<T> entries_;
};

}  // namespace korveld
