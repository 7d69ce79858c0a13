#pragma once

#include <optional>
#include <vector>

#include "corestore/korveld/indexes.h"
#include "corestore/records/record_store.h"

namespace korveld {

// Every live individual in the order of a key that duplicates are likely to share: the sound of
// surname and first given name, or the ID. Positions count from 0, and `step` is 1 or -1.
class MatchIndex {
public:
    explicit MatchIndex(const RecordStore& store) : store_(store) {}

    // Takes up the name-mode file that the last close left, if it is whole.
    void Adopt();
    // True when the file can be adopted by the next open.
    bool Close();
    void MarkDirty();

    // Rebuilds the index if it is dirty or in the other mode. False: it could not be.
    bool Load(bool idMode);
    size_t RecordSize() const;

    std::optional<MatchRecord> FirstCandidate(int32_t primary, int step) const;
    std::optional<MatchRecord> NextCandidate(int32_t primary, int32_t last, int step) const;
    std::optional<MatchRecord> NextGroup(int32_t after, int step) const;
    // -1 when the individual has no entry.
    int32_t PositionOf(int32_t rin) const;
    bool Blank(int32_t position);

    void NoteChange(const IndivFileRecord& before, const IndivFileRecord& after);
    void NoteDeletion(int32_t rin);

private:
    bool IsValid() const { return file_.IsOpen(); }
    bool Holds(int32_t position) const { return position >= 0 && position < std::ssize(entries_); }
    MatchRecord RecordOf(int32_t rin) const;
    int Compare(const MatchRecord& first, const MatchRecord& second) const;
    bool SameKey(int32_t position, int32_t other) const;
    // The nearest entry beyond that position that is not blanked; out of range when there is none.
    int32_t NextLive(int32_t position, int step) const;
    void BuildMatchIndex();

    const RecordStore& store_;
    bool idMode_ = false;
    platform::File file_;
    std::vector<MatchRecord> entries_;
    // Whose entries were blanked ahead of their deletion.
    std::vector<int32_t> blanked_;
};

}  // namespace korveld
