/*
 * Keeps the record files, the counts and the indexes in step while a database is opened, changed,
 * committed, undone and closed. A change edits the store and adjusts counts_, then FinishChange
 * flushes it unless a group is open or flushing is off. savedCounts_ holds the counts of the last
 * commit, to which a failed flush or a spoilt group returns. Updates and deletions inform the
 * indexes only after their change has succeeded.
 */
#include "corestore/records/database.h"

#include "corestore/korveld/database.h"
#include "corestore/records/delete_chain.h"
#include "corestore/records/record_codec.h"
#include "corestore/shared/boundary.h"
#include "platform/path.h"
#include "platform/progress.h"

namespace korveld {
namespace {

template <typename Record>
void CountIfUnknown(int32_t& count, const RecordFile<Record>& file, platform::Progress& progress,
                    size_t row) {
    progress.SetCount(row, 0);
    if (count != kUnknownCount) return;
    count = CountRecords(file, [&](int32_t deleted) { progress.SetCount(row, deleted); });
}

bool AreKnown(const ActiveCounts& counts) {
    return counts.individuals != kUnknownCount && counts.marriages != kUnknownCount;
}

void Adjust(int32_t& count, int32_t change) {
    // An unknown count must stay unknown: a change added to the marker would make it pass for a
    // real count.
    if (count != kUnknownCount) count += change;
}

}  // namespace

Database::Opening Database::Open(const std::string& directory) {
    Close();
    if (!store.Open(directory)) return Opening::Unavailable;
    StartUp startUp(directory);
    const ClosingState last = startUp.LastClose();
    // When a recount is due, the counts of the last close are set aside here, which makes Recount
    // go through the files.
    counts_ = startUp.Schedule().IsDue() ? ActiveCounts() : last.counts;
    // Must be noted before Recount, which makes the counts known.
    const bool recounting = !AreKnown(counts_);
    // Files whose sizes contradict their headers are not counted at all.
    if (!store.SizesMatchHeaders() || !Recount()) {
        Close();
        return Opening::Damaged;
    }
    // The schedule learns whether the recount agreed with what the last close had written.
    if (recounting) startUp.Schedule().Adapt(counts_ == last.counts);
    // The indexes are kept up without waiting for the disk, so nothing may vouch for them from
    // here to the close. Where that cannot be written, the index files go instead.
    const bool withdrawn = startUp.WriteOpened();
    if (!withdrawn) static_cast<void>(StartUp::RemoveIndexes(directory));

    open_ = true;
    settingsWritten_ = withdrawn;
    flushing_ = true;
    groupDepth_ = 0;
    alphaIndex.SetUpkeep(startUp.KeepsAlphaIndexUp());
    if (withdrawn && last.alphaValid) alphaIndex.Adopt();
    if (withdrawn && last.matchValid) matchIndex.Adopt();
    return Opening::Done;
}

bool Database::Close() {
    // The flush comes first because a failure resets the counts and marks the indexes dirty, and
    // the state built next has to reflect that.
    const bool flushed = Flush();
    const ClosingState state = {counts_, alphaIndex.Close(), matchIndex.Close()};
    // An Open that ends as Damaged arrives with open_ still false, so it writes no closing state.
    if (open_ && settingsWritten_ && store.IsSaved()) StartUp(store.Directory()).WriteClosed(state);
    store.Close();
    open_ = false;
    savedCounts_ = {};
    Abandon({});
    return flushed;
}

bool Database::IsOpenIn(const std::string& directory) const {
    return open_ && platform::SameFile(directory, store.Directory());
}

void Database::Refresh() {
    // Makes the counts unknown, without which Recount would keep the old ones.
    Abandon({});
    Recount();
}

bool Database::Recount() {
    if (!AreKnown(counts_)) {
        RunUnder(DELCOUNTDIALOGPROC, [this](platform::Progress& progress) {
            CountIfUnknown(counts_.individuals, store.individuals, progress, 0);
            CountIfUnknown(counts_.marriages, store.marriages, progress, 1);
            return 1;
        });
    }
    savedCounts_ = counts_;
    // The counts themselves decide, not the dialog's result, so a count that did not finish is
    // reported as a failure.
    return AreKnown(counts_);
}

// Sets the counts and drops what was derived from records that may no longer hold: remembered
// names and notes, and both indexes.
void Database::Abandon(const ActiveCounts& counts) {
    counts_ = counts;
    names.Forget();
    notes.Forget();
    alphaIndex.MarkDirty();
    matchIndex.MarkDirty();
}

bool Database::Flush() {
    alphaIndex.NoteCommit();
    if (!store.Commit()) {
        Abandon(savedCounts_);
        return false;
    }
    savedCounts_ = counts_;
    return true;
}

bool Database::EndGroup(bool keep) {
    groupSpoilt_ = groupSpoilt_ || !keep;
    // An end without a beginning does nothing. An inner end only lowers the depth, say from 2 to
    // 1, and returns true even if its part was not kept; groupSpoilt_ carries that to the
    // outermost end.
    if (groupDepth_ == 0 || --groupDepth_ > 0) return true;
    if (!groupSpoilt_) return Flush();
    store.UndoStep();
    store.DropChanges();
    Abandon(savedCounts_);
    return true;
}

bool Database::FinishChange() {
    store.KeepStep();
    // Otherwise the changes gather in memory and reach the disk together at the flush.
    return !flushing_ || groupDepth_ > 0 || Flush();
}

int32_t Database::AddIndividual() {
    const int32_t rin = AddRecord(store.individuals, IndivFileRecord{});
    Adjust(counts_.individuals, 1);
    matchIndex.MarkDirty();
    return rin;
}

int32_t Database::AddMarriage() {
    const int32_t mrin = AddRecord(store.marriages, MarrFileRecord{.status = 'N'});
    Adjust(counts_.marriages, 1);
    return mrin;
}

int32_t Database::ReplaceNotes(int32_t rin, int32_t oldHead, std::string_view text) {
    if (rin != 0) store.individuals.RequireLive(rin);
    // The individual is checked before the old chain is freed. The record is edited below only if
    // the head has moved.
    notes.FreeChain(oldHead);
    const int32_t head = notes.Write(EncodeNotes(text));
    if (rin != 0 && head != oldHead) store.individuals.Edit(rin).notes = head;
    return head;
}

bool Database::UpdateIndividual(int32_t rin, const IndivRecord& record, bool isNew, bool respell) {
    IndivFileRecord before{};
    const bool done = Change([&] {
        store.individuals.RequireLive(rin);
        // A copy, because StoreFacts overwrites the record and the indexes need the old and the
        // new state.
        before = store.individuals[rin];
        StoreFacts(record, store.individuals.Edit(rin), names, respell);
    });
    if (!done) return false;
    const IndivFileRecord& after = store.individuals[rin];
    matchIndex.NoteChange(before, after);
    alphaIndex.NoteRenaming(rin, before.name, after.name, isNew);
    return true;
}

bool Database::UpdateMarriage(int32_t mrin, const MarrRecord& record, bool respell) {
    return Change([&] {
        store.marriages.RequireLive(mrin);
        StoreFacts(record, store.marriages.Edit(mrin), names, respell);
    });
}

bool Database::DeleteIndividual(int32_t rin) {
    if (!store.individuals.IsLive(rin)) return false;
    // The name is copied while the record is live, since the alpha index asks for it after the
    // deletion.
    const StoredName name = store.individuals[rin].name;
    const bool done = Change([&] {
        DeleteRecord(store.individuals, rin);
        Adjust(counts_.individuals, -1);
    });
    if (!done) return false;
    matchIndex.NoteDeletion(rin);
    alphaIndex.NoteDeletion(rin, name);
    return true;
}

bool Database::DeleteMarriage(int32_t mrin) {
    // A marriage that is not live gives false before any change is begun.
    return store.marriages.IsLive(mrin) && Change([&] {
               DeleteRecord(store.marriages, mrin);
               Adjust(counts_.marriages, -1);
           });
}

}  // namespace korveld
