/*
 * Keeps the live individuals sorted by name sound or by ID, in memory and in a file, so that
 * possible duplicates are neighbours. The index is valid exactly while its file is open, and
 * MarkDirty drops file, entries and blanking notes together. Load sets the mode and rebuilds when
 * needed, so it comes before the walks and PositionOf. A deletion announced through Blank leaves
 * the other entries in place; other deletions, and changes to the compared fields, drop the index
 * until the next Load.
 */
#include "corestore/indexes/match_index.h"

#include <algorithm>
#include <cstring>

#include "corestore/indexes/index_build.h"
#include "corestore/records/name_tree.h"
#include "corestore/shared/soundex.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

static_assert(std::endian::native == std::endian::little, "a MatchRecord is written as it is");

// 8 bytes for rin and position and two sound keys of 5 make 18.
constexpr size_t kNameRecordSize = offsetof(MatchRecord, key) + sizeof MatchRecord::key.soundex;
// An entry for each individual. A longer file is no index of these, however long it claims to be.
constexpr size_t kLargestFile = MAX_RECORD_NUMBER * kNameRecordSize;

void SetSoundex(char (&field)[5], std::string_view name) {
    const std::string key = SoundexKey(name);
    // Blanks keep a name without a sound key distinct from the all-zero key that NextGroup tests
    // for.
    platform::SetField(field, key.empty() ? "    " : key);
}

// Copying allows any offset, which steps of 18 bytes need, and leaves the bytes beyond `size`
// zero.
MatchRecord RecordAt(const void* bytes, size_t size) {
    MatchRecord record{};
    std::memcpy(&record, bytes, size);
    return record;
}

}  // namespace

size_t MatchIndex::RecordSize() const {
    return idMode_ ? sizeof(MatchRecord) : kNameRecordSize;
}

void MatchIndex::Adopt() {
    platform::File file = OpenIndex(store_, kMatchFile);
    // One byte past the limit is enough to show that a file is too long.
    const std::optional<std::string> bytes =
        file.IsOpen() ? file.ReadStart(kLargestFile + 1) : std::nullopt;
    if (!bytes || bytes->size() % kNameRecordSize != 0 || bytes->size() > kLargestFile) return;
    for (size_t offset = 0; offset < bytes->size(); offset += kNameRecordSize) {
        entries_.push_back(RecordAt(&(*bytes)[offset], kNameRecordSize));
        // Entries must be numbered 0, 1, 2 and so on. One that is not rejects the file, and those
        // already read are dropped with it.
        if (entries_.back().position != std::ssize(entries_) - 1) return MarkDirty();
    }
    idMode_ = false;
    file_ = std::move(file);
}

bool MatchIndex::Close() {
    // Adopt reads 18-byte entries, so an ID-mode file is not kept. Nor is one with a blanked entry
    // whose deletion never came, since that individual would be missing from it.
    const bool kept =
        IsIndexFile(store_, kMatchFile, file_) && !idMode_ && blanked_.empty() && file_.Sync();
    MarkDirty();
    return kept;
}

void MatchIndex::MarkDirty() {
    file_.Close();
    entries_.clear();
    blanked_.clear();
}

bool MatchIndex::Load(bool idMode) {
    if (idMode != idMode_) MarkDirty();
    idMode_ = idMode;
    if (!IsValid() && store_.IsOpen()) BuildMatchIndex();
    return IsValid();
}

MatchRecord MatchIndex::RecordOf(int32_t rin) const {
    const IndivFileRecord& person = store_.individuals[rin];
    MatchRecord record{.rin = rin, .key = {.id = {}}};
    if (idMode_) {
        platform::SetField(record.key.id.text, platform::FieldText(person.id));
        record.key.id.sex = person.status;
    } else {
        SetSoundex(record.key.soundex.surname, ReadNameText(store_.names, person.name.surname));
        SetSoundex(record.key.soundex.given, ReadNameText(store_.names, person.name.given[0]));
    }
    return record;
}

int MatchIndex::Compare(const MatchRecord& first, const MatchRecord& second) const {
    // The sex byte travels with an ID entry but takes no part in the order or in matching.
    return std::memcmp(&first.key, &second.key,
                       idMode_ ? sizeof first.key.id.text : sizeof first.key.soundex);
}

void MatchIndex::BuildMatchIndex() {
    const auto make = [this](int32_t rin, char* bytes) {
        const MatchRecord record = RecordOf(rin);
        std::memcpy(bytes, &record, sizeof record);
    };
    const auto compare = [this](const void* a, const void* b) {
        return Compare(RecordAt(a, sizeof(MatchRecord)), RecordAt(b, sizeof(MatchRecord)));
    };
    const auto take = [this](const char* bytes) {
        entries_.push_back(RecordAt(bytes, sizeof(MatchRecord)));
        entries_.back().position = static_cast<int32_t>(entries_.size()) - 1;
    };
    const auto contents = [this] {
        std::string bytes;
        for (const MatchRecord& entry : entries_) bytes += BytesOf(entry).substr(0, RecordSize());
        return bytes;
    };

    // The old entries must go first: `take` appends, and numbers each record by the size reached.
    MarkDirty();
    file_ = BuildIndex(store_, {.dialog = SORTMERGEDLGPROC,
                                .fileName = kMatchFile,
                                .sortTitle = "Merge File Sort",
                                .operation = "Merge Sort File",
                                .fileLabel = "Merge File",
                                .recordSize = sizeof(MatchRecord),
                                .keyOffset = offsetof(MatchRecord, key),
                                .alphabet = SortAlphabet::LettersAndDigits,
                                .compare = compare,
                                .make = make,
                                .take = take,
                                .contents = contents});
}

bool MatchIndex::SameKey(int32_t position, int32_t other) const {
    return Holds(position) && Holds(other) && Compare(entries_[position], entries_[other]) == 0;
}

// Moves at least one step, so a start of -1 with step 1 looks at entry 0 first.
int32_t MatchIndex::NextLive(int32_t position, int step) const {
    do {
        position += step;
    } while (Holds(position) && entries_[position].rin == 0);
    return position;
}

std::optional<MatchRecord> MatchIndex::FirstCandidate(int32_t primary, int step) const {
    if (!Holds(primary)) return std::nullopt;
    // Backs out of the group, then enters it from its near end. With step 1, a group at 3 to 6 and
    // primary 5, `behind` stops at 2 and the candidate is 3. Were the primary 3, it would be
    // passed over for 4.
    int32_t behind = primary;
    while (SameKey(behind, primary)) behind -= step;
    int32_t candidate = NextLive(behind, step);
    if (candidate == primary) candidate = NextLive(primary, step);
    if (!SameKey(candidate, primary)) return std::nullopt;
    return entries_[candidate];
}

std::optional<MatchRecord> MatchIndex::NextCandidate(int32_t primary, int32_t last,
                                                     int step) const {
    if (!Holds(primary)) return std::nullopt;
    // A `last` outside the primary's group, such as -1, restarts the search at the primary.
    const int32_t candidate = NextLive(SameKey(last, primary) ? last : primary, step);
    if (!SameKey(candidate, primary)) return std::nullopt;
    return entries_[candidate];
}

std::optional<MatchRecord> MatchIndex::NextGroup(int32_t after, int step) const {
    if (after != -1 && !Holds(after)) return std::nullopt;
    int32_t last = after;
    while (SameKey(last + step, after)) last += step;
    int32_t first = NextLive(last, step);

    // From the start, those without an ID are announced by a record of zeros.
    constexpr MatchRecord kZeros{.key = {.id = {}}};
    // The record's position is 0, so a caller that passes it back as `after` skips the whole group
    // without an ID.
    if (after == -1 && Holds(first) && Compare(entries_[first], kZeros) == 0) return kZeros;

    // Compares live neighbours until two share a key. With keys A, B, B, entry 0 differs from 1,
    // then 1 matches 2 and entry 1 is returned. A group with one live entry left is skipped.
    while (Holds(first)) {
        const int32_t second = NextLive(first, step);
        if (SameKey(first, second)) return entries_[first];
        first = second;
    }
    return std::nullopt;
}

int32_t MatchIndex::PositionOf(int32_t rin) const {
    if (!store_.individuals.IsLive(rin)) return -1;
    const auto less = [this](const MatchRecord& a, const MatchRecord& b) {
        return Compare(a, b) < 0;
    };
    // The binary search relies on the entries still being sorted by the current keys. Many may
    // share a key, so the RIN then picks the entry; a blanked one holds 0 and is not found.
    const auto equals = std::ranges::equal_range(entries_, RecordOf(rin), less);
    const auto found = std::ranges::find(equals, rin, &MatchRecord::rin);
    return found != equals.end() ? found->position : -1;
}

bool MatchIndex::Blank(int32_t position) {
    if (!IsValid() || !Holds(position)) return false;
    int32_t& rin = entries_[position].rin;
    if (rin != 0) blanked_.push_back(std::exchange(rin, 0));
    // Only the RIN, the first 4 bytes of the entry, is overwritten: position 3 in name mode is at
    // byte 54. If that fails, memory and file disagree, so the index is dropped.
    if (file_.WriteAt(position * RecordSize(), BytesOf(rin))) return true;
    MarkDirty();
    return false;
}

void MatchIndex::NoteChange(const IndivFileRecord& before, const IndivFileRecord& after) {
    // Status counts although it is not compared, because the entry stores it as the sex byte.
    const bool sameId = BytesOf(before.id) == BytesOf(after.id) && before.status == after.status;
    const bool sameName = before.name.surname == after.name.surname &&
                          before.name.given[0] == after.name.given[0] &&
                          before.name.given[1] == after.name.given[1];
    if (!(idMode_ ? sameId : sameName)) MarkDirty();
}

void MatchIndex::NoteDeletion(int32_t rin) {
    // Without an earlier Blank, the entry would still name the deleted individual.
    if (std::erase(blanked_, rin) == 0) MarkDirty();
}

}  // namespace korveld
