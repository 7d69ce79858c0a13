#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corestore/records/layouts.h"
#include "corestore/records/store_error.h"
#include "platform/file.h"

namespace korveld {

// A file of numbered records of one size, held in memory. Changes are made there, in steps that
// can be taken back, and reach the file together when RecordStore commits them.
class RecordFileBase {
public:
    // `contents` names the records for the message that the file is full.
    RecordFileBase(size_t recordSize, const char* contents)
        : recordSize_(recordSize), contents_(contents) {}

    // Opens the file, which the directory's lock keeps to this process. Load reads it.
    [[nodiscard]] bool Open(const std::string& path);
    [[nodiscard]] bool Load();
    // Begins an empty file that exists only in memory.
    void StartBlank();
    void Close();

    platform::File& File() { return file_; }
    std::string_view Bytes() const { return {image_.data(), image_.size()}; }
    size_t RecordSize() const { return recordSize_; }

    // The highest record number: what the header says, as far as the file bears it out.
    int32_t Count() const { return count_; }
    bool Holds(int64_t n) const { return n >= 1 && n <= count_; }
    int64_t HeaderCount() const;
    int32_t CountByLength() const;
    // Whether header and length agreed when the file was loaded.
    bool CheckHeaderSize() const { return sizeMatches_; }
    // Makes both the header and the length on disk say `count`, at once and for good.
    [[nodiscard]] bool Resize(int32_t count);

    int64_t DeleteHead() const;
    void SetDeleteHead(int32_t n);
    // Adds a record of zeros and returns its number. References to this file's records go stale.
    int32_t Append();

    void KeepStep();
    void UndoStep();

    // What the file on disk holds where memory differs from it: its length, and records by number.
    uint64_t SavedLength() const { return savedLength_; }
    const std::map<int32_t, std::string>& SavedRecords() const { return savedRecords_; }
    bool HasChanges() const { return !savedRecords_.empty(); }
    [[nodiscard]] bool WriteChanges();
    void KeepChanges();
    void UndoChanges();
    [[nodiscard]] bool Sync();

protected:
    const char* RecordAt(int32_t n) const {
        if (!Holds(n)) throw StoreError(kInvalidPointer);
        return &image_[n * recordSize_];
    }
    char* Change(int32_t n);

private:
    const FileHeader& Header() const;
    void ReadCount();
    bool WriteRecords(int32_t first, int32_t end);

    size_t recordSize_;
    const char* contents_;
    platform::File file_;
    std::vector<char> image_;
    int32_t count_ = 0;
    uint64_t savedLength_ = 0;
    std::map<int32_t, std::string> savedRecords_;
    std::vector<std::pair<int32_t, std::string>> stepRecords_;
    int32_t stepStartCount_ = 0;
    bool sizeMatches_ = true;
    bool unsynced_ = false;
};

// Reaching for a record that the file does not hold throws StoreError.
template <typename Record>
class RecordFile : public RecordFileBase {
public:
    explicit RecordFile(const char* contents) : RecordFileBase(sizeof(Record), contents) {}

    const Record& operator[](int32_t n) const {
        return *reinterpret_cast<const Record*>(RecordAt(n));
    }
    Record& Edit(int32_t n) {
        RecordAt(n);
        return *reinterpret_cast<Record*>(Change(n));
    }

    char ReadStatusByte(int64_t n) const {
        return Holds(n) ? (*this)[static_cast<int32_t>(n)].status : kUnreadable;
    }
    bool IsLive(int64_t n) const { return Holds(n) && ReadStatusByte(n) != kDeleted; }
    void RequireLive(int32_t n) const {
        if (!IsLive(n)) throw StoreError(kInvalidPointer);
    }

    // Calls `visit` with the number of each record of the chain in which `next` leads from one to
    // the other. Throws at a link out of range and, a few rounds into it at most, in a loop.
    void Walk(int64_t first, auto next, auto visit) const {
        if (first > Count()) throw StoreError(kInvalidPointer);
        int32_t landmark = 0;
        uint32_t steps = 0;
        for (auto n = static_cast<int32_t>(first); n != 0;) {
            if (n == landmark) throw StoreError(kEndlessLoop);
            // Moving the landmark ever more rarely finds a loop of any length without a list. The
            // steps are told without std::has_single_bit, which is a call on most machines.
            ++steps;
            if ((steps & (steps - 1)) == 0) landmark = n;
            const int32_t following = std::invoke(next, (*this)[n]);
            visit(n);
            n = following;
        }
    }

    std::vector<int32_t> Chain(int64_t first, auto next) const {
        std::vector<int32_t> chain;
        Walk(first, next, [&chain](int32_t n) { chain.push_back(n); });
        return chain;
    }
};

}  // namespace korveld
