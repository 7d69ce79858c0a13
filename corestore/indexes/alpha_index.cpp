// The file holds a header of two records, the entries, and a record for each letter with the
// position of its first entry, or 0.
#include "corestore/indexes/alpha_index.h"

#include <algorithm>
#include <cstring>

#include "corestore/indexes/index_build.h"
#include "corestore/korveld/indexes.h"
#include "corestore/records/name_tree.h"
#include "platform/path.h"

namespace korveld {
namespace {

// 12 bytes, so the header takes 24 and the smallest whole file, with no individuals, 24 + 26 * 12
// = 336.
constexpr size_t kEntrySize = sizeof(AlphaIndexEntry);
constexpr size_t kHeaderSize = 2 * kEntrySize;
constexpr size_t kLetters = 26;
// An entry for each individual. A longer file is no index of these, however long it claims to be.
constexpr size_t kLargestFile = kHeaderSize + (MAX_RECORD_NUMBER + kLetters) * kEntrySize;
// A third update before the next commit counts as bulk work.
constexpr int kMostUpdatesInGroup = 2;
// RINs run from 1 to MAX_RECORD_NUMBER. With these two bounds CountBefore lands before or after
// all entries of an equal key.
constexpr int32_t kBeforeAnyRin = 0;
constexpr int32_t kAfterAnyRin = MAX_RECORD_NUMBER + 1;

// Looks at the three parts that KeyOf uses. A number of 0 stands for a part that is not there.
bool HasKey(const StoredName& name) {
    return name.surname != 0 || name.given[0] != 0 || name.given[1] != 0;
}

}  // namespace

// Of the second given name only the first letter counts, so Ann Mary and Ann Maud of one surname
// have equal keys and stand in the order of RIN. Entries hold name numbers and not texts, so each
// call reads the name tree.
NameKey AlphaIndex::KeyOf(const StoredName& name) const {
    const auto text = [this](int32_t number) { return ReadNameText(store_.names, number); };
    return NameKeyOf(text(name.surname), text(name.given[0]), text(name.given[1]).substr(0, 1));
}

// A binary search, which holds only while `entries_` is sorted by key and then RIN. The result is
// both the number of smaller entries and the index, from 0, where this one is or would go.
size_t AlphaIndex::CountBefore(const NameKey& key, int32_t rin) const {
    const auto isBefore = [&](const AlphaIndexEntry& entry) {
        const auto order = KeyOf(entry.name) <=> key;
        return std::is_lt(order) || (std::is_eq(order) && entry.rin < rin);
    };
    return std::ranges::partition_point(entries_, isBefore) - entries_.begin();
}

void AlphaIndex::Adopt() {
    platform::File file = OpenIndex(store_, kAlphaFile);
    // Asks for one byte more than the largest valid file, so that a longer one is noticed without
    // being read to its end.
    const std::string bytes = file.IsOpen() ? file.ReadStart(kLargestFile + 1).value_or("") : "";
    if (bytes.size() < kHeaderSize + kLetters * kEntrySize || bytes.size() > kLargestFile) return;
    const int64_t records =
        ReadHeaderField(reinterpret_cast<const FileHeader*>(bytes.data())->count);
    // The count in the header includes the 26 letter records, so 100 individuals give 126 records
    // and 24 + 126 * 12 = 1,536 bytes. With the size check above, this also ensures that the count
    // is at least 26 and the subtraction below not negative.
    if (bytes.size() != kHeaderSize + records * kEntrySize) return;

    const auto* first = reinterpret_cast<const AlphaIndexEntry*>(&bytes[kHeaderSize]);
    entries_.assign(first, first + (records - kLetters));
    // Comes last, because an open file is what marks the index as valid. The early returns leave
    // it dirty, to be built on demand.
    file_ = std::move(file);
}

bool AlphaIndex::Close() {
    // A private copy is not at the index's usual path, so it gives false here. This has to be
    // worked out before MarkDirty closes the file.
    const bool kept = IsIndexFile(store_, kAlphaFile, file_) && file_.Sync();
    MarkDirty();
    return kept;
}

// Closing the file is what makes IsValid false. The entries go with it, so Count is 0 until the
// next build.
void AlphaIndex::MarkDirty() {
    file_.Close();
    entries_.clear();
}

bool AlphaIndex::LoadAlphaIndex() {
    // Does nothing when the index is valid. With the store closed there is nothing to build from,
    // and the result is false.
    if (!IsValid() && store_.IsOpen()) BuildAlphaIndex();
    return IsValid();
}

void AlphaIndex::BuildAlphaIndex() {
    // The key travels with the entry, so that comparing two records needs no reading of names.
    struct SortRecord {
        AlphaIndexEntry entry;
        NameKey key;
    };
    const auto make = [this](int32_t rin, char* bytes) {
        auto& record = *reinterpret_cast<SortRecord*>(bytes);
        record.entry.rin = rin;
        record.entry.name = store_.individuals[rin].name;
        record.key = KeyOf(record.entry.name);
    };
    // Compares the key alone. Records go in by rising RIN, and equal keys must come out that way
    // too, because CountBefore relies on it.
    const auto compare = [](const void* a, const void* b) {
        return std::memcmp(&static_cast<const SortRecord*>(a)->key,
                           &static_cast<const SortRecord*>(b)->key, sizeof(NameKey));
    };
    const auto take = [this](const char* bytes) {
        entries_.push_back(reinterpret_cast<const SortRecord*>(bytes)->entry);
    };

    entries_.clear();
    // `contents` is a function because the entries exist only after the sort has passed them to
    // `take`. A closed file as the result leaves the index invalid.
    file_ = BuildIndex(store_, {.dialog = SORTDIALOGPROC,
                                .fileName = kAlphaFile,
                                .sortTitle = "Alpha File Sort",
                                .operation = "Alphabetic File",
                                .fileLabel = "Alpha File",
                                .recordSize = sizeof(SortRecord),
                                .keyOffset = offsetof(SortRecord, key),
                                .alphabet = SortAlphabet::Letters,
                                .compare = compare,
                                .make = make,
                                .take = take,
                                .contents = [this] { return Header() + Tail(0); }});
}

int32_t AlphaIndex::Lookup(std::string_view typed, int16_t mode) const {
    if (typed.empty()) return std::min(Count(), 1);
    std::string text(typed);
    std::ranges::replace(text, ',', ' ');
    const NameKey key = CloseUp(text);
    // If the key fits positions 5 to 7, `before` is 4 and `through` is 7: first gives 5, next 8,
    // last 7 and previous 4. If nothing fits, both are equal, and the default mode gives 0.
    const auto before = static_cast<int32_t>(CountBefore(key, kBeforeAnyRin));
    const auto through = static_cast<int32_t>(CountBefore(key, kAfterAnyRin));
    switch (mode) {
        case NAV_FIRST:
            return before < Count() ? before + 1 : 0;
        case NAV_NEXT:
            return through < Count() ? through + 1 : 0;
        case NAV_LAST:
            return through;
        case NAV_PREV:
            return before;
        default:
            return through > before ? before + 1 : 0;
    }
}

void AlphaIndex::NoteRenaming(int32_t rin, const StoredName& before, const StoredName& after,
                              bool isNew) {
    // Equal bytes mean the same name numbers, so neither the key nor the stored entry would
    // change. A new individual need not have an entry yet, hence `!isNew` for mustExist.
    if (BytesOf(before) == BytesOf(after) || (isNew && !HasKey(before) && !HasKey(after))) return;
    UpdateAlphaIndex(rin, before, &after, !isNew);
}

void AlphaIndex::NoteDeletion(int32_t rin, const StoredName& name) {
    UpdateAlphaIndex(rin, name, nullptr, true);
}

void AlphaIndex::UpdateAlphaIndex(int32_t rin, const StoredName& removed, const StoredName* added,
                                  bool mustExist) {
    // When many changes gather, one rebuild afterwards is far cheaper than upkeep for each. A
    // single edit that is written as a group of calls must not cost that rebuild.
    const bool isBulkWork = !store_.IsSaved() && ++updatesSinceCommit_ > kMostUpdatesInGroup;
    // From here the index is only dropped, and LoadAlphaIndex makes it again when it is next asked
    // for.
    if (!IsValid() || !upkeep_ || isBulkWork) return MarkDirty();

    // The RIN settles ties between namesakes, so this is the one place where the individual's
    // entry can be.
    size_t changed = CountBefore(KeyOf(removed), rin);
    if (changed < entries_.size() && entries_[changed].rin == rin) {
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(changed));
    } else if (mustExist) {
        // The entry should be here and is not, so the index no longer agrees with the records and
        // cannot be patched.
        return MarkDirty();
    }
    if (added) {
        AlphaIndexEntry entry{.name = *added};
        entry.rin = rin;
        const size_t place = CountBefore(KeyOf(*added), rin);
        entries_.insert(entries_.begin() + static_cast<ptrdiff_t>(place), entry);
        // Everything before the lower of the two places is unchanged. An entry that moves from
        // index 9 to 3 needs the file rewritten from 3, at byte 24 + 3 * 12 = 60.
        changed = std::min(changed, place);
    }

    const std::string tail = Tail(changed);
    const size_t offset = kHeaderSize + changed * kEntrySize;
    // A failure loses nothing: the index is rebuilt when it is next needed.
    if (!file_.WriteAt(offset, tail) || !file_.Truncate(offset + tail.size()) ||
        !file_.WriteAt(0, Header())) {
        MarkDirty();
    }
}

std::string AlphaIndex::Header() const {
    return HeaderRecord(kHeaderSize, static_cast<int64_t>(entries_.size() + kLetters));
}

// The letter records are always part of it, since one entry more or less shifts the positions they
// hold.
std::string AlphaIndex::Tail(size_t first) const {
    std::string bytes;
    bytes.reserve((entries_.size() - first + kLetters) * kEntrySize);
    for (size_t i = first; i < entries_.size(); ++i) bytes += BytesOf(entries_[i]);
    for (unsigned char letter = 'A'; letter <= 'Z'; ++letter) {
        // A key of the letter alone sorts ahead of longer keys that begin with it, so this is
        // where the letter's first entry would be.
        const size_t before = CountBefore(NameKey{letter}, kBeforeAnyRin);
        const bool occurs = before < entries_.size() && KeyOf(entries_[before].name)[0] == letter;
        AlphaIndexEntry bucket{};
        // With three entries under A and the next under B, A gets 1 and B gets 4. A letter that
        // begins no key gets 0.
        bucket.rin = occurs ? static_cast<int32_t>(before) + 1 : 0;
        bytes += BytesOf(bucket);
    }
    return bytes;
}

}  // namespace korveld
