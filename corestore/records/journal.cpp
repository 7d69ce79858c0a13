// The file holds a checksum, the length of what follows, and then for each record file its old
// length, the number of saved records, and each of those after its record number. The numbers
// take eight bytes, low byte first. A checksum that does not match means: nothing to undo.
#include "corestore/records/journal.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "platform/path.h"
#include "platform/private_files.h"

namespace korveld {
namespace {

constexpr size_t kNumberSize = 8;
constexpr uint64_t kMostRecords = MAX_RECORD_NUMBER + 1;  // The header is one.

// A change that saves every record of every file at its largest. A longer journal is none of ours,
// and is not read.
uint64_t LargestJournal(Journal::Files files) {
    uint64_t largest = 2 * kNumberSize;
    for (const RecordFileBase* records : files) {
        largest += 2 * kNumberSize + kMostRecords * (kNumberSize + records->RecordSize());
    }
    return largest;
}

void PutNumber(std::string& bytes, uint64_t number) {
    for (size_t i = 0; i < kNumberSize; ++i) bytes += static_cast<char>(number >> 8 * i);
}

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

uint64_t TakeNumber(std::string_view& bytes) {
    const std::string_view digits = TakeBytes(bytes, kNumberSize);
    uint64_t number = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        number |= uint64_t{static_cast<uint8_t>(digits[i])} << 8 * i;
    }
    return number;
}

// FNV-1a, which is never 0 for the empty text.
uint64_t Checksum(std::string_view bytes) {
    uint64_t sum = 0xCBF29CE484222325;
    for (const char byte : bytes) sum = (sum ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
    return sum;
}

std::string Seal(const std::string& undo) {
    std::string sealed;
    PutNumber(sealed, Checksum(undo));
    PutNumber(sealed, undo.size());
    return sealed.append(undo);
}

std::string Unseal(std::string_view sealed) {
    const uint64_t checksum = TakeNumber(sealed);
    const uint64_t length = TakeNumber(sealed);
    const std::string_view undo = TakeBytes(sealed, length);
    return std::string(Checksum(undo) == checksum ? undo : "");
}

// What one record file had before the write: its length and the records that the write changed.
struct FileUndo {
    uint64_t length = 0;
    std::vector<std::pair<uint64_t, std::string_view>> records;
};

// Null when the numbers cannot be the journal's own: a record past the file's old end, an old end
// past the file's present one, or lengths that run beyond what was written.
std::optional<std::vector<FileUndo>> Parse(std::string_view undo, Journal::Files files) {
    std::vector<FileUndo> parsed;
    for (RecordFileBase* records : files) {
        const std::optional<uint64_t> size = records->File().Size();
        FileUndo& file = parsed.emplace_back();
        if (undo.size() < 2 * kNumberSize || !size) return std::nullopt;
        file.length = TakeNumber(undo);
        const uint64_t count = TakeNumber(undo);
        const size_t entry = kNumberSize + records->RecordSize();
        if (count == 0) continue;
        if (file.length > *size || count > undo.size() / entry) return std::nullopt;
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t n = TakeNumber(undo);
            if (n > MAX_RECORD_NUMBER || n * records->RecordSize() >= file.length)
                return std::nullopt;
            file.records.emplace_back(n * records->RecordSize(),
                                      TakeBytes(undo, records->RecordSize()));
        }
    }
    if (!undo.empty()) return std::nullopt;
    return parsed;
}

bool PutBack(RecordFileBase& records, const FileUndo& undo) {
    platform::File& file = records.File();
    if (undo.records.empty()) return true;
    // Cutting comes first, to make room on a full disk.
    bool done = file.Size() <= undo.length || file.Truncate(undo.length);
    for (auto record = undo.records.begin(); done && record != undo.records.end(); ++record) {
        done = file.WriteAt(record->first, record->second);
    }
    return done && file.Sync();
}

}  // namespace

std::string Journal::PathIn(const std::string& directory) {
    return platform::JoinPath(directory, kFileName);
}

Journal::Replay Journal::Open(const std::string& directory) {
    path_ = PathIn(directory);
    distrust_.clear();
    if (!platform::FileExists(path_)) return Replay::Done;
    file_ = platform::File::Open(path_, platform::File::Mode::ReadWrite);
    // One that may not be written in place can still be undone, and its name removed.
    const bool writable = file_.IsOpen();
    if (!writable && platform::LastError() == EACCES) {
        file_ = platform::File::Open(path_, platform::File::Mode::Read);
    }
    // Replaying it would let whoever wrote it write the records. One that cannot be read at all
    // is named, with the reason, and whose it is.
    const std::optional<std::string> distrust =
        file_.IsOpen()
            ? platform::ReachBeyondWritersOf(file_, GuardedPath(), platform::Reach::Write)
        : platform::LastError() == EACCES ? platform::DistrustOf(path_, GuardedPath())
                                          : std::nullopt;
    if (distrust) {
        distrust_ = *distrust;
        file_.Close();
        return Replay::Foreign;
    }
    const std::optional<uint64_t> size = file_.IsOpen() ? file_.Size() : std::nullopt;
    if (size > LargestJournal(files_)) {
        file_.Close();
        return Replay::Unfit;
    }
    const std::optional<std::string> sealed = size ? file_.ReadAll() : std::nullopt;
    if (!sealed) {
        file_.Close();
        return Replay::Failed;
    }
    // What another name shares is read, but never written: it is voided by removing this name.
    if (!writable || file_.LinkCount() != 1) file_.Close();
    undo_ = Unseal(*sealed);
    if (IsPending() && !Parse(undo_, files_)) {
        // Replaying it could write anywhere in the files, or make them huge.
        undo_.clear();
        file_.Close();
        return Replay::Unfit;
    }
    if (!RollBack()) return Replay::Failed;
    // The first change makes it afresh, so that no name that came meanwhile shares it.
    file_.Close();
    static_cast<void>(platform::RemoveFile(path_));
    return Replay::Done;
}

void Journal::Close() {
    if (file_.IsOpen() && !IsPending()) platform::RemoveFile(path_);
    file_.Close();
    undo_.clear();
}

bool Journal::Begin() {
    if (!RollBack()) return false;
    // A name linked to it since would be given the undo bytes of every change.
    if (file_.IsOpen() && file_.LinkCount() != 1) file_.Close();
    const bool created = !file_.IsOpen();
    if (created) file_ = MakeFile();
    // The record files may not be touched before the journal, and its name, are on the disk.
    if (created && file_.IsOpen() && !platform::SyncDirectory(platform::DirectoryOf(path_))) {
        file_.Close();  // So that the next change tries again.
        return false;
    }

    std::string undo;
    for (const RecordFileBase* records : files_) {
        PutNumber(undo, records->SavedLength());
        PutNumber(undo, records->SavedRecords().size());
        for (const auto& [number, bytes] : records->SavedRecords()) {
            PutNumber(undo, number);
            undo += bytes;
        }
    }
    if (!file_.IsOpen() || !file_.WriteAt(0, Seal(undo))) return false;
    undo_ = std::move(undo);
    return file_.Sync();
}

bool Journal::End() {
    if ((IsPending() && !Void()) || (file_.IsOpen() && !file_.Sync())) return false;
    undo_.clear();
    return true;
}

bool Journal::RollBack() {
    if (!IsPending()) return true;
    const std::optional<std::vector<FileUndo>> undo = Parse(undo_, files_);
    for (size_t i = 0; undo && i < files_.size(); ++i) {
        if (!PutBack(*files_[i], (*undo)[i])) return false;
    }
    return End();
}

bool Journal::Void() {
    if (file_.IsOpen()) return file_.WriteAt(0, std::string(2 * kNumberSize, '\0'));
    return platform::RemoveFile(path_) && platform::SyncDirectory(platform::DirectoryOf(path_));
}

// Made afresh, so that no other name can share it. A file left at its name holds nothing to undo,
// since nothing is pending; whatever cannot be removed is refused, and the user told whose it is.
platform::File Journal::MakeFile() const {
    platform::File file = platform::MakeOwnFile(path_);
    // So that whoever may write the records can undo the change, and nobody else can make one.
    if (file.IsOpen()) platform::ShareWithWritersOf(file, GuardedPath());
    return file;
}

// Those who may write the individuals may write the database.
std::string Journal::GuardedPath() const {
    return files_.front()->File().Path();
}

}  // namespace korveld
