#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/path.h"

namespace korveld {

// The characters that SortSlot tells apart.
enum class SortAlphabet {
    Letters = 0,
    LettersAndDigits = 1,
    Digits = 2,
    Cased = 4,
    CasedAndDigits = 5
};

// Estimates where among `capacity` slots a key belongs, from its first three characters.
int32_t SortSlot(int32_t capacity, SortAlphabet name, std::string_view key);

// Sorts any number of records of one size: in memory while they fit, else by merging runs from
// a work file. Equal records come out in the order in which they were added.
class SortEngine {
public:
    // Below, at or above zero, as for memcmp.
    using Compare = std::function<int(const void*, const void*)>;

    static constexpr size_t kDefaultMemory = size_t{16} << 20;

    explicit SortEngine(size_t memoryBytes = kDefaultMemory) : memoryBytes_(memoryBytes) {}

    // Ends any previous sort. In distributed mode each record comes with an estimated slot, which
    // saves comparisons, and the result is the number of slots; otherwise it is 0.
    int32_t SortOpen(size_t recordSize, bool distributed, Compare compare);
    // False once the sort is finished, and when the work file would not take a run.
    [[nodiscard]] bool SortAdd(const void* record, int32_t slot = 0);
    void SortFinish();
    // The next record in order, valid until the next call; null after the last or on a failure.
    const void* SortNext();
    // Whether records were lost because the work file could not be written or read.
    bool Failed() const { return failed_; }
    void SortClose();

private:
    // Sorted records: `buffer` from `position` on, then the bytes from `next` to `end` of the file.
    struct Run {
        std::string buffer;
        size_t position = 0;
        uint64_t next = 0;
        uint64_t end = 0;
    };

    std::string TakeSortedBatch();
    bool OpenWorkFile();
    bool Spill();
    const char* Front(Run& run);

    size_t memoryBytes_;
    size_t recordSize_ = 1;
    bool distributed_ = false;
    Compare compare_;
    std::string batch_;
    std::vector<int32_t> slots_;
    std::vector<Run> runs_;
    std::unique_ptr<platform::WorkDirectory> workDirectory_;
    platform::File workFile_;
    bool finished_ = true;
    bool failed_ = false;
};

}  // namespace korveld
