/*
 * Sorts fixed-size records by collecting them in a batch, writing each full batch to a work file
 * as a sorted run, and merging the runs on output; the last batch stays in memory. A sort goes
 * through SortOpen, SortAdd for each record, SortNext until it returns null, and SortClose;
 * SortNext ends the input itself if SortFinish was not called. Runs are kept in order of arrival,
 * and the merges favour the earlier side on a tie. A failed read or write sets failed_, after
 * which SortAdd and SortNext yield nothing more.
 */
#include "corestore/shared/sort_engine.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "corestore/shared/work_files.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr int32_t kSlotCount = 28 * 28 * 28;
constexpr size_t kRecordsPerRead = 256;

// From `first` on, characters get `digit`; when `counting`, each gets one more than the last.
struct Stretch {
    char first;
    int digit;
    bool counting = false;
};

// `base` is one more than the greatest digit. The stretches must ascend by `first`, because
// DigitOf stops at the first one that begins past the character.
struct Alphabet {
    SortAlphabet name;
    int base;
    bool ignoresCase;
    std::initializer_list<Stretch> stretches;
};

const Alphabet kAlphabets[] = {
    {SortAlphabet::Letters, 28, true, {{'A', 1, true}, {'[', 27}}},
    {SortAlphabet::LettersAndDigits,
     39,
     true,
     {{'0', 1, true}, {':', 11}, {'A', 12, true}, {'[', 38}}},
    {SortAlphabet::Digits, 12, false, {{'0', 1, true}, {':', 11}}},
    {SortAlphabet::Cased, 55, false, {{'A', 1, true}, {'[', 27}, {'a', 28, true}, {'{', 54}}},
    {SortAlphabet::CasedAndDigits,
     66,
     false,
     {{'0', 1, true}, {':', 11}, {'A', 12, true}, {'[', 39}, {'a', 40, true}, {'{', 65}}},
};

int DigitOf(const Alphabet& alphabet, char character) {
    const char c = alphabet.ignoresCase ? platform::AsciiUpper(character) : character;
    int digit = 0;
    for (const Stretch& stretch : alphabet.stretches) {
        // Bytes from 0x80 are negative here and so come before every stretch, which gives them
        // digit 0.
        if (static_cast<signed char>(c) < stretch.first) break;
        digit = stretch.digit + (stretch.counting ? c - stretch.first : 0);
    }
    return digit;
}

// The record numbers by slot, and in order of arrival within a slot.
std::vector<uint32_t> Distribute(const std::vector<int32_t>& slots) {
    std::vector<uint32_t> starts(kSlotCount + 1);
    for (const int32_t slot : slots) ++starts[slot + 1];
    // Turns the counts into the first place of each slot: slots 2, 0, 2 give starts 0, 1, 1, 3 and
    // the order 1, 0, 2.
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<uint32_t> order(slots.size());
    for (uint32_t record = 0; record < slots.size(); ++record) {
        order[starts[slots[record]]++] = record;
    }
    return order;
}

// Halves that already follow each other are not merged, so nearly sorted input costs little.
void MergeSort(std::span<uint32_t> order, std::vector<uint32_t>& scratch, const auto& less) {
    if (order.size() < 2) return;
    const auto low = order.first(order.size() / 2);
    const auto high = order.subspan(low.size());
    MergeSort(low, scratch, less);
    MergeSort(high, scratch, less);
    if (!less(high.front(), low.back())) return;
    // `scratch` needs at least as many places as `order`. The recursive calls can share it, since
    // each is done with it on return.
    const auto end = std::ranges::merge(low, high, scratch.begin(), less).out;
    std::copy(scratch.begin(), end, order.begin());
}

}  // namespace

int32_t SortSlot(int32_t capacity, SortAlphabet name, std::string_view key) {
    const Alphabet& alphabet = *std::ranges::find(kAlphabets, name, &Alphabet::name);
    int64_t value = 0;
    int64_t range = 1;
    for (size_t index = 0; index < 3; ++index) {
        value = value * alphabet.base + (index < key.size() ? DigitOf(alphabet, key[index]) : 0);
        range *= alphabet.base;
    }
    // Letters gives "BA" the digits 2, 1, 0, so value is 1596 of 21952, and a capacity of 1000
    // leads to slot 72.
    return static_cast<int32_t>(value * capacity / range);
}

int32_t SortEngine::SortOpen(size_t recordSize, bool distributed, Compare compare) {
    // Must come before the flags are set, because SortClose sets finished_ and SortAdd would then
    // refuse records.
    SortClose();
    recordSize_ = recordSize;
    distributed_ = distributed;
    compare_ = std::move(compare);
    finished_ = false;
    failed_ = false;
    return distributed ? kSlotCount : 0;
}

bool SortEngine::SortAdd(const void* record, int32_t slot) {
    if (finished_ || failed_) return false;
    batch_.append(static_cast<const char*>(record), recordSize_);
    // Distribute uses the slot as an index, so one out of range must not reach it.
    if (distributed_) slots_.push_back(std::clamp(slot, 0, kSlotCount - 1));
    if (batch_.size() >= memoryBytes_) failed_ = !Spill();
    return !failed_;
}

void SortEngine::SortFinish() {
    if (!std::exchange(finished_, true)) runs_.push_back({TakeSortedBatch()});
}

const void* SortEngine::SortNext() {
    SortFinish();
    Run* smallest = nullptr;
    const char* record = nullptr;
    for (Run& run : runs_) {
        const char* front = Front(run);
        if (front && (!record || compare_(front, record) < 0)) {
            smallest = &run;
            record = front;
        }
    }
    // Front can fail during the loop, so failed_ is checked only after it.
    if (!smallest || failed_) return nullptr;
    smallest->position += recordSize_;
    return record;
}

// Leaves failed_ as it was, so Failed() still answers after closing. Records returned by SortNext
// are gone.
void SortEngine::SortClose() {
    batch_ = {};
    slots_ = {};
    runs_ = {};
    workFile_.Close();
    workDirectory_.reset();
    finished_ = true;
}

std::string SortEngine::TakeSortedBatch() {
    const std::string batch = std::exchange(batch_, {});
    std::vector<uint32_t> order(batch.size() / recordSize_);
    std::iota(order.begin(), order.end(), 0);
    // Slots only give a starting order, and compare_ settles the result. Equal records need equal
    // slots to keep their order of arrival.
    if (distributed_) order = Distribute(std::exchange(slots_, {}));

    const auto record = [&](uint32_t number) { return batch.data() + number * recordSize_; };
    std::vector<uint32_t> scratch(order.size());
    MergeSort(order, scratch,
              [&](uint32_t a, uint32_t b) { return compare_(record(a), record(b)) < 0; });

    std::string sorted;
    sorted.reserve(batch.size());
    for (const uint32_t number : order) sorted.append(record(number), recordSize_);
    return sorted;
}

bool SortEngine::OpenWorkFile() {
    workDirectory_ = std::make_unique<platform::WorkDirectory>(UsableDirectory(4 * memoryBytes_));
    workFile_ =
        platform::File::Open(workDirectory_->PathOf("korvsort.tmp"), platform::File::Mode::Create);
    if (!workFile_.IsOpen()) ReportOpenError("Sort", "Temp File");
    return workFile_.IsOpen();
}

bool SortEngine::Spill() {
    if (!workFile_.IsOpen() && !OpenWorkFile()) return false;
    const std::string sorted = TakeSortedBatch();
    // Runs lie end to end in the file. SortAdd refuses records after SortFinish, so the last run
    // here is never the one in memory, whose end is 0.
    const uint64_t start = runs_.empty() ? 0 : runs_.back().end;
    runs_.push_back({.next = start, .end = start + sorted.size()});
    return workFile_.WriteAt(start, sorted);
}

const char* SortEngine::Front(Run& run) {
    if (run.position == run.buffer.size()) {
        if (run.next == run.end) return nullptr;
        // Each read covers whole records: a run of 300 comes in as 256 and then 44.
        run.buffer.resize(std::min<uint64_t>(run.end - run.next, kRecordsPerRead * recordSize_));
        run.position = 0;
        if (workFile_.ReadAt(run.next, run.buffer.data(), run.buffer.size()) != run.buffer.size()) {
            failed_ = true;
        }
        run.next += run.buffer.size();
    }
    return run.buffer.data() + run.position;
}

}  // namespace korveld
