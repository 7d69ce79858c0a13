// The file holds a checksum, the length of what follows, and then for each record file its old
// length, the number of saved records, and each of those after its record number. The numbers
// take eight bytes, low byte first. A checksum that does not match means: nothing to undo.
#include "corestore/records/journal.h"

#include <utility>

#include "platform/path.h"

namespace korveld {
namespace {

constexpr size_t kNumberSize = 8;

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

bool PutBack(RecordFileBase& records, std::string_view& undo) {
    platform::File& file = records.File();
    const uint64_t length = TakeNumber(undo);
    uint64_t count = TakeNumber(undo);
    if (count == 0) return true;
    // Cutting comes first, to make room on a full disk.
    bool done = file.Size() <= length || file.Truncate(length);
    for (; done && count > 0 && !undo.empty(); --count) {
        const uint64_t offset = TakeNumber(undo) * records.RecordSize();
        done = file.WriteAt(offset, TakeBytes(undo, records.RecordSize()));
    }
    return done && file.Sync();
}

}  // namespace

std::string Journal::PathIn(const std::string& directory) {
    return platform::JoinPath(directory, "~MFUNDO.TMP");
}

bool Journal::Open(const std::string& directory) {
    path_ = PathIn(directory);
    if (!platform::FileExists(path_)) return true;
    file_ = platform::File::Open(path_, platform::File::Mode::ReadWrite);
    const std::optional<std::string> sealed = file_.IsOpen() ? file_.ReadAll() : std::nullopt;
    if (!sealed) {
        file_.Close();
        return false;
    }
    undo_ = Unseal(*sealed);
    return RollBack();
}

void Journal::Close() {
    if (file_.IsOpen() && !IsPending()) platform::RemoveFile(path_);
    file_.Close();
    undo_.clear();
}

bool Journal::Begin(bool sync) {
    if (!RollBack()) return false;
    if (!file_.IsOpen()) file_ = platform::File::Open(path_, platform::File::Mode::Create);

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
    return !sync || file_.Sync();
}

bool Journal::End(bool sync) {
    if (!file_.IsOpen()) return true;
    if ((IsPending() && !Void()) || (sync && !file_.Sync())) return false;
    undo_.clear();
    return true;
}

bool Journal::RollBack() {
    if (!IsPending()) return true;
    std::string_view undo = undo_;
    for (RecordFileBase* records : files_) {
        if (!PutBack(*records, undo)) return false;
    }
    return End(true);
}

bool Journal::Void() {
    return file_.WriteAt(0, std::string(2 * kNumberSize, '\0'));
}

}  // namespace korveld
