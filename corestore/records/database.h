#pragma once

#include <string>

#include "corestore/indexes/alpha_index.h"
#include "corestore/indexes/match_index.h"
#include "corestore/records/name_tree.h"
#include "corestore/records/notes_file.h"
#include "corestore/records/record_store.h"
#include "corestore/records/start_up.h"
#include "platform/host.h"

namespace korveld {

// The open database: its files, and the counts and indexes that must follow them.
class Database {
public:
    enum class Opening { Damaged = -1, Unavailable = 0, Done = 1 };

    Opening Open(const std::string& directory);
    bool Close();
    bool IsOpenIn(const std::string& directory) const;

    // With flushing on, each change is on the disk when it returns.
    void EnableFlushing(bool on) { flushing_ = on; }
    // Writes the changes that have gathered, all or none, and waits for the disk.
    bool Flush();
    // To be called when the files have changed by other means.
    void Refresh();

    // The changes between these two reach the disk together. Groups nest: the outermost end
    // writes them all, or takes them all back when any end of the group did not keep its part.
    void BeginGroup() { groupSpoilt_ = groupDepth_++ == 0 ? false : groupSpoilt_; }
    bool EndGroup(bool keep);

    // Runs `work` as one change. If it throws or cannot be written, the user is told, nothing of
    // it stays, and the result is false.
    template <typename Work>
    bool Change(Work&& work);

    // These are steps of a change.
    int32_t AddIndividual();
    int32_t AddMarriage();
    // Stores notes in the place of a chain, and returns the new head. rin may be 0.
    int32_t ReplaceNotes(int32_t rin, int32_t oldHead, std::string_view text);

    // These are whole changes.
    bool UpdateIndividual(int32_t rin, const IndivRecord& record, bool isNew, bool respell);
    bool UpdateMarriage(int32_t mrin, const MarrRecord& record, bool respell);
    bool DeleteIndividual(int32_t rin);
    bool DeleteMarriage(int32_t mrin);

    const ActiveCounts& Counts() const { return counts_; }

    RecordStore store;
    NameTree names{store.names};
    NotesFile notes{store};
    AlphaIndex alphaIndex{store};
    MatchIndex matchIndex{store};

private:
    bool Recount();
    void Abandon(const ActiveCounts& counts);
    bool FinishChange();

    bool open_ = false;
    // Whether the open could write family.ini, and so the close may: where it could not, the user
    // has been told why once.
    bool settingsWritten_ = false;
    bool flushing_ = true;
    int groupDepth_ = 0;
    bool groupSpoilt_ = false;
    ActiveCounts counts_;
    ActiveCounts savedCounts_;
};

template <typename Work>
bool Database::Change(Work&& work) {
    if (!store.IsOpen()) return false;
    const ActiveCounts counts = counts_;
    try {
        work();
    } catch (const std::exception& error) {
        store.UndoStep();
        Abandon(counts);
        platform::Warn(error.what());
        return false;
    }
    return FinishChange();
}

}  // namespace korveld
