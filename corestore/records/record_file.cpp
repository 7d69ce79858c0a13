/*
 * Keeps the whole file as one image in which record n starts at n * recordSize_ and record 0 is
 * the header. Before a record changes, Change puts aside its old bytes twice: for UndoStep, back
 * to the last KeepStep, and for UndoChanges, back to what the disk holds. WriteChanges forgets
 * none of these copies, so after it either KeepChanges accepts the new state or UndoChanges
 * returns memory to the old one.
 */
#include "corestore/records/record_file.h"

#include <algorithm>
#include <ranges>

#include "platform/memory.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr size_t kMostRecords = MAX_RECORD_NUMBER + 1;  // The header is one.

}  // namespace

bool RecordFileBase::Open(const std::string& path) {
    file_ = platform::File::Open(path, platform::File::Mode::ReadWrite);
    return file_.IsOpen() && file_.HasItsNameAlone();
}

bool RecordFileBase::Load() {
    const std::optional<uint64_t> length = file_.Size();
    if (!length) return false;
    // Only whole records are loaded, and at least a header. With records of 100 bytes, a file of
    // 1050 gives an image of 1000, thus numbers up to 9, and sizeMatches_ turns false.
    const size_t size = std::clamp<uint64_t>(*length / recordSize_, 1, kMostRecords) * recordSize_;
    // The spare room keeps the first few additions from moving the whole file.
    image_.reserve(size + size / 8);
    platform::ExpectToFill(image_.data(), size);
    image_.assign(size, '\0');
    const bool read = file_.ReadAt(0, image_.data(), image_.size()).has_value();
    savedLength_ = *length;
    savedRecords_.clear();
    ReadCount();
    sizeMatches_ = HeaderCount() == count_ && *length == (count_ + 1) * recordSize_;
    return read;
}

// With no file open and a saved length of 0, Change puts no copies aside, so HasChanges stays
// false.
void RecordFileBase::StartBlank() {
    Close();
    const std::string header = HeaderRecord(recordSize_, 0);
    image_.assign(header.begin(), header.end());
}

void RecordFileBase::Close() {
    *this = RecordFileBase(recordSize_, contents_);
}

const FileHeader& RecordFileBase::Header() const {
    static constexpr FileHeader kNone{};
    return image_.empty() ? kNone : *reinterpret_cast<const FileHeader*>(image_.data());
}

void RecordFileBase::ReadCount() {
    const auto held = static_cast<int64_t>(image_.size() / recordSize_) - 1;
    count_ = static_cast<int32_t>(std::min(HeaderCount(), held));
    KeepStep();
}

int64_t RecordFileBase::HeaderCount() const {
    return ReadHeaderField(Header().count);
}

int32_t RecordFileBase::CountByLength() const {
    return static_cast<int32_t>(std::clamp<uint64_t>(savedLength_ / recordSize_, 1, kMostRecords)) -
           1;
}

bool RecordFileBase::Resize(int32_t count) {
    std::string header = HeaderRecord(recordSize_, count);
    WriteHeaderField(reinterpret_cast<FileHeader*>(header.data())->deleteHead, DeleteHead());
    const bool written = file_.HasItsNameAlone() && file_.WriteAt(0, header) &&
                         file_.Truncate((count + 1) * recordSize_) && file_.Sync();
    // Load comes first so that memory follows the disk even after a failed write. It drops changes
    // not yet written.
    return Load() && written;
}

int64_t RecordFileBase::DeleteHead() const {
    return ReadHeaderField(Header().deleteHead);
}

void RecordFileBase::SetDeleteHead(int32_t n) {
    WriteHeaderField(reinterpret_cast<FileHeader*>(Change(0))->deleteHead, n);
}

int32_t RecordFileBase::Append() {
    // Were the header to say 5 in a file that holds 9, record 6 would get old bytes instead of
    // zeros and the resize would cut off 7 to 9.
    if (!sizeMatches_) throw StoreError(kInvalidPointer);
    if (count_ >= MAX_RECORD_NUMBER) {
        throw StoreError(platform::Format("The database is full: it holds at most %d %s.",
                                          MAX_RECORD_NUMBER, contents_));
    }
    WriteHeaderField(reinterpret_cast<FileHeader*>(Change(0))->count, ++count_);
    image_.resize((count_ + 1) * recordSize_);
    return count_;
}

// Must be called before the record is altered. try_emplace keeps the first copy, the one that
// matches the disk, while the step list takes a copy at every call. The pointer goes stale when
// Append resizes the image.
char* RecordFileBase::Change(int32_t n) {
    char* record = &image_[n * recordSize_];
    const std::string_view bytes(record, recordSize_);
    if (n * recordSize_ < savedLength_) savedRecords_.try_emplace(n, bytes);
    if (n <= stepStartCount_ && file_.IsOpen()) stepRecords_.emplace_back(n, bytes);
    return record;
}

void RecordFileBase::KeepStep() {
    stepRecords_.clear();
    stepStartCount_ = count_;
}

void RecordFileBase::UndoStep() {
    if (stepRecords_.empty()) return;
    // Newest first, so that the oldest copy of a record changed twice in the step is the one that
    // remains.
    for (const auto& [n, bytes] : std::views::reverse(stepRecords_)) {
        std::ranges::copy(bytes, &image_[n * recordSize_]);
    }
    if (count_ > stepStartCount_) image_.resize((stepStartCount_ + 1) * recordSize_);
    ReadCount();
}

bool RecordFileBase::WriteRecords(int32_t first, int32_t end) {
    return file_.WriteAt(first * recordSize_,
                         Bytes().substr(first * recordSize_, (end - first) * recordSize_));
}

bool RecordFileBase::WriteChanges() {
    if (!HasChanges()) return true;
    // Set before the first write, so that a write that fails halfway still leaves a sync due.
    unsynced_ = true;
    // New records go first: only they can find the disk full.
    if (count_ > CountByLength() && !WriteRecords(CountByLength() + 1, count_ + 1)) return false;
    // Neighbouring records go out in one write: changes to 0, 1, 2 and 7 make the runs 0 to 2 and
    // 7. The header, with its new count, thus follows the added records.
    for (auto saved = savedRecords_.begin(); saved != savedRecords_.end();) {
        const int32_t first = saved->first;
        int32_t end = first;
        for (; saved != savedRecords_.end() && saved->first == end; ++saved) ++end;
        if (!WriteRecords(first, end)) return false;
    }
    return true;
}

void RecordFileBase::KeepChanges() {
    if (!HasChanges()) return;
    savedRecords_.clear();
    // The file can be longer than the image, when Load left a partial record out, and writing does
    // not shorten it.
    savedLength_ = std::max<uint64_t>(savedLength_, image_.size());
}

void RecordFileBase::UndoChanges() {
    if (!HasChanges()) return;
    for (const auto& [n, bytes] : std::exchange(savedRecords_, {})) {
        std::ranges::copy(bytes, &image_[n * recordSize_]);
    }
    // Cuts off the added records. The count is read again only now, from the restored header.
    image_.resize((CountByLength() + 1) * recordSize_);
    ReadCount();
}

// A failed sync leaves the flag set, so the next call tries again.
bool RecordFileBase::Sync() {
    if (unsynced_ && file_.Sync()) unsynced_ = false;
    return !unsynced_;
}

}  // namespace korveld
