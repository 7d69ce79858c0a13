/*
 * Offers the transfer to C callers as plain functions over one shared state. TRELOXOPENFILE puts a
 * reader or a writer there, the record calls reach it through WithReader or WithWriter, and
 * TRELOXCLOSEFILE takes it out again. Without a matching transfer, those two helpers answer null
 * or 0. Work run in Guarded gives a fallback result after a fault. The options and the two queues
 * do not belong to a transfer and outlast it.
 */
#include "gedcom/trelox.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "corestore/shared/boundary.h"
#include "corestore/shared/grow_array.h"
#include "gedcom/reading/gedcom_reader.h"
#include "gedcom/shared/status_dialog.h"
#include "gedcom/shared/transfer_options.h"
#include "gedcom/writing/gedcom_writer.h"

namespace {

using korveld::Guarded;
using trelox::Direction;
using trelox::GedcomReader;
using trelox::GedcomWriter;
using WorkQueue = korveld::CGrowArray<ExportQueueEntry>;

// At most one of reader and writer is set, because opening a transfer closes the one before. The
// direction stays after closing, since STATUSDIALOGPROC still takes its title from it.
struct TransferState {
    Direction direction = Direction::Import;
    trelox::TransferOptions options;
    std::unique_ptr<GedcomReader> reader;
    std::unique_ptr<GedcomWriter> writer;
    WorkQueue ancestors;
    WorkQueue descendants;
};

TransferState& State() {
    static TransferState state;
    return state;
}

// Any value but QUEUE_ANCESTORS means the queue of descendants.
WorkQueue& Queue(int16_t queue) {
    return queue == QUEUE_ANCESTORS ? State().ancestors : State().descendants;
}

// Outside an export the result is 0.
template <typename Work>
int16_t WithWriter(Work work) {
    GedcomWriter* writer = State().writer.get();
    if (!writer) return 0;
    // The optional tells a fault from a plain 0. A mark out of range gives 0 and the export goes
    // on; a fault gives nullopt, and the output is abandoned.
    const auto result =
        Guarded(std::nullopt, [&] { return std::optional<int16_t>(work(*writer)); });
    if (!result) writer->Abandon();
    return result.value_or(0);
}

// Outside an import the result is null. A fault stops the import.
template <typename Work>
auto WithReader(Work work) -> decltype(work(std::declval<GedcomReader&>())) {
    // Work must return a pointer, as both early exits give null. The return type follows it, so
    // one helper serves individuals and families.
    GedcomReader* reader = State().reader.get();
    if (!reader) return nullptr;
    // A null pointer inside the optional is an ordinary end of the records; an empty optional is a
    // fault.
    const auto result = Guarded(std::nullopt, [&] { return std::optional(work(*reader)); });
    if (!result) reader->Abandon();
    return result.value_or(nullptr);
}

}  // namespace

int16_t TRELOXSETNOTESOPT(int16_t value, int16_t which) {
    trelox::TransferOptions& options = State().options;
    switch (which) {
        case NOTESOPT_NOTES:
            return options.notes = value;
        case NOTESOPT_LOGTONOTES:
            options.logToNotes = value != 0;
            return value;
        case NOTESOPT_CONTACTLINES:
            options.contactLines = value != 0;
            return value;
        default:
            // NOTESOPT_CONTACTLINES is 2, so an unknown option 5 returns 3 and changes nothing.
            return which - NOTESOPT_CONTACTLINES;
    }
}

// Whatever is not EXPOPT_TYPE sets the tagged notes. The type is stored unchecked, which is why
// GedcomWriter::ShowType tests its range.
int16_t TRELOXSETEXPTYPE(int16_t value, int16_t which) {
    if (which == EXPOPT_TYPE) return State().options.exportType = value;
    State().options.taggedNotes = value != 0;
    return value;
}

int16_t TRELOXOPENFILE(const char* gedcomPath, const char* listDirectory, int16_t isImport) {
    // This comes before the arguments are checked, so a call with a null path also ends the
    // transfer that was open. The result of that closing is dropped.
    TRELOXCLOSEFILE();
    if (!gedcomPath || (isImport && !listDirectory)) return 0;
    return Guarded(false, [&] {
        TransferState& state = State();
        state.direction = isImport ? Direction::Import : Direction::Export;
        if (!isImport) {
            state.writer = GedcomWriter::Open(gedcomPath, state.options);
            return state.writer != nullptr;
        }
        // The reader stays in the state even when ReadHeader fails, so that TRELOXCLOSEFILE can
        // still close it.
        state.reader = GedcomReader::Open(gedcomPath, listDirectory, state.options);
        return state.reader && state.reader->ReadHeader();
    });
}

int16_t TRELOXCLOSEFILE(void) {
    return Guarded(false, [] {
        // Moving the pointer out empties the state before Close runs, and the object is destroyed
        // when the local goes out of scope. With no writer the result is 1, so closing an import
        // or nothing at all counts as success.
        if (const auto reader = std::move(State().reader)) reader->Close();
        const auto writer = std::move(State().writer);
        return !writer || writer->Close();
    });
}

int32_t STATUSDIALOGPROC(ProgressWork work, void* context) {
    return Guarded(0, [&] {
        // The dialog exists just while the work runs and goes when it returns.
        trelox::StatusDialog dialog(State().direction);
        return work(dialog.Handle(), context);
    });
}

const GedcomIndivRecord* TRELOXGETINDIVRECORD(int32_t nextRin) {
    return WithReader([&](GedcomReader& reader) { return reader.NextIndividual(nextRin); });
}

const GedcomMarrRecord* TRELOXGETMARRRECORD(int32_t nextMrin) {
    return WithReader([&](GedcomReader& reader) { return reader.NextFamily(nextMrin); });
}

void TRELOXSTOPIMPORT(char* stoppedAt, int16_t size) {
    // The text is ended first, so the caller finds an empty string when no import is open.
    if (!stoppedAt || size <= 0) return;
    *stoppedAt = 0;
    if (!State().reader) return;
    Guarded(false, [&] {
        const std::string where = State().reader->StopStoring();
        where.copy(stoppedAt, size - 1);
        // With size 8 and a longer text, seven characters are copied and the NUL goes to index 7;
        // a text of three characters gets it at index 3.
        stoppedAt[std::min<size_t>(where.size(), size - 1)] = 0;
        return true;
    });
}

void TRELOXLISTNOTESCUT(int32_t rin, int32_t kept, int32_t total) {
    if (!State().reader) return;
    Guarded(false, [&] {
        State().reader->ListNotesCut(rin, kept, total);
        return true;
    });
}

void TRELOXLISTRESPELLING(const char* stored, const char* respelt) {
    if (!State().reader || !stored || !respelt) return;
    Guarded(false, [&] {
        State().reader->ListRespelling(stored, respelt);
        return true;
    });
}

void TRELOXIMPORTUNDONE(void) {
    if (!State().reader) return;
    Guarded(false, [] {
        State().reader->Undone();
        return true;
    });
}

int16_t TRELOXSETHEADERRECORD(const GedcomHeaderRecord* header) {
    // A null header gives 0 without a fault, so the writer is not abandoned.
    return WithWriter([&](GedcomWriter& writer) { return header && writer.WriteHeader(*header); });
}

int16_t TRELOXSETSUBMITRECORD(const GedcomSubmitRecord* submitter) {
    return WithWriter(
        [&](GedcomWriter& writer) { return submitter && writer.WriteSubmitter(*submitter); });
}

int16_t TRELOXSETINDIVRECORD(GedcomIndivRecord* individual, const char* xref) {
    return WithWriter([&](GedcomWriter& writer) {
        return individual && xref && writer.WriteIndividual(*individual, xref);
    });
}

int16_t TRELOXSETINDIVREL(const char* xref, int16_t asSpouse) {
    return WithWriter(
        [&](GedcomWriter& writer) { return xref && writer.WriteLink(xref, asSpouse); });
}

int16_t TRELOXSETMARRRECORD(GedcomMarrRecord* family, const char* xref) {
    return WithWriter(
        [&](GedcomWriter& writer) { return family && xref && writer.WriteFamily(*family, xref); });
}

int16_t TRELOXSETTRAILERRECORD(void) {
    return WithWriter([](GedcomWriter& writer) { return writer.WriteTrailer(); });
}

int16_t TRELOXINITTMPFILES(int32_t highestRin, int32_t highestMrin) {
    return WithWriter([&](GedcomWriter& writer) {
        // The marks belong to the writer, so there is nowhere to put them before an export is
        // open.
        writer.Selection().Begin(highestRin, highestMrin);
        return true;
    });
}

int16_t TRELOXADDTMPREC(int32_t number, int16_t mark, int16_t which) {
    return WithWriter(
        [&](GedcomWriter& writer) { return writer.Selection().Mark(which, number, mark); });
}

int16_t TRELOXGETTMPREC(int32_t number, int16_t which) {
    return WithWriter(
        [&](GedcomWriter& writer) { return writer.Selection().MarkOf(which, number); });
}

int32_t TRELOXADDQUEUE(const ExportQueueEntry* entry, int16_t queue) {
    // The queues are apart from the writer: they work without an export, and entries stay through
    // opening and closing until they are removed.
    return entry ? Guarded(0, [&] { return Queue(queue).Add(*entry); }) : 0;
}

// Looks at the first entry without taking it; TRELOXREMOVEQUEUE takes it off once the caller is
// done with it.
const ExportQueueEntry* TRELOXGETQUEUE(int16_t queue) {
    return Queue(queue).IsEmpty() ? nullptr : &Queue(queue)[0];
}

// Expects an entry in the queue, which a non-null answer from TRELOXGETQUEUE shows.
void TRELOXREMOVEQUEUE(int16_t queue) {
    Queue(queue).RemoveAt(0);
}
