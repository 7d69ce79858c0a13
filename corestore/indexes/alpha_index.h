#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corestore/korveld/records.h"
#include "corestore/records/record_store.h"
#include "corestore/shared/name_key.h"

namespace korveld {

struct AlphaIndexEntry {
    Word rin;
    StoredName name;
};
static_assert(sizeof(AlphaIndexEntry) == 12);

// Every live individual in the order of surname, first given name and middle initial, and among
// equals in the order of RIN. Positions count from 1.
class AlphaIndex {
public:
    explicit AlphaIndex(const RecordStore& store) : store_(store) {}

    // Takes up the file that the last close left, if it is whole.
    void Adopt();
    // True when the file can be adopted by the next open.
    bool Close();
    void MarkDirty();
    void SetUpkeep(bool on) { upkeep_ = on; }

    // Rebuilds the index if it is dirty. False: it could not be.
    bool LoadAlphaIndex();
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    const AlphaIndexEntry& EntryAt(int32_t position) const { return entries_[position - 1]; }
    // The position that a typed key and a navigation mode lead to, or 0.
    int32_t Lookup(std::string_view typed, int16_t mode) const;

    void NoteRenaming(int32_t rin, const StoredName& before, const StoredName& after, bool isNew);
    void NoteDeletion(int32_t rin, const StoredName& name);
    void NoteCommit() { updatesSinceCommit_ = 0; }

private:
    bool IsValid() const { return file_.IsOpen(); }
    NameKey KeyOf(const StoredName& name) const;
    // How many entries sort before that key and RIN.
    size_t CountBefore(const NameKey& key, int32_t rin) const;
    void BuildAlphaIndex();
    void UpdateAlphaIndex(int32_t rin, const StoredName& removed, const StoredName* added,
                          bool mustExist);
    std::string Header() const;
    // The file from that entry to its end.
    std::string Tail(size_t first) const;

    const RecordStore& store_;
    bool upkeep_ = true;
    int updatesSinceCommit_ = 0;
    platform::File file_;
    std::vector<AlphaIndexEntry> entries_;
};

}  // namespace korveld
