#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/reading/gedcom_line.h"
#include "gedcom/reading/import_log.h"
#include "gedcom/reading/note_records.h"
#include "gedcom/shared/event_tags.h"
#include "gedcom/shared/transfer_options.h"

namespace trelox {

// What individuals and families have in common: events with the lines under them, notes, and the
// listing of every line that cannot be taken. An object builds one record and owns its chains.
class RecordParser {
public:
    struct Context {
        GedcomImportLog& log;
        NoteRecords& noteRecords;
        const TransferOptions& options;
        // The file comes from our own export, which writes notes in the lines that they are
        // stored in.
        bool holdsStoredLines = false;
    };

    RecordParser(RecordNumber record, const Context& context)
        : record_(record),
          log_(context.log),
          noteRecords_(context.noteRecords),
          options_(context.options),
          holdsStoredLines_(context.holdsStoredLines) {}
    RecordParser(const RecordParser&) = delete;
    RecordParser& operator=(const RecordParser&) = delete;
    virtual ~RecordParser() = default;

    // Takes a line of the record after its first.
    void Take(const GedcomLine& line);
    // Without a context, the entry does not say under which event the line stands.
    void List(const GedcomLine& line, std::optional<std::string_view> context = std::nullopt);

protected:
    // Takes a line with a tag of this kind of record; false for any other line.
    virtual bool TakeOwnTag(const GedcomLine& line) = 0;

    // Whether the line stands directly under a level-1 line with that tag.
    bool IsUnder(const GedcomLine& line, std::string_view tag) const;
    void OpenEvent(const GedcomLine& line, const EventKind& kind, GedcomEvent& event);
    // The lines may add to what `known` says of the ordinance, but not contradict it.
    void OpenEvent(const GedcomLine& line, const EventKind& kind, GedcomOrdinance& ordinance,
                   const GedcomOrdinance& known = {});
    // Lists the line and all that stand under it.
    void Refuse(const GedcomLine& line, const EventKind* kind = nullptr);
    // Called for each line that has gone into the notes.
    virtual void OnNoteLine(const GedcomLine&) {}

    // Call it after the last line. Returns the record's notes.
    const GedcomNoteNode* EndRecord();

private:
    // The line whose subordinate lines are being read.
    struct Event {
        int level;
        const EventKind* kind;  // Null for a refused line that is no event.
        GedcomEvent* event = nullptr;
        GedcomOrdinance* ordinance = nullptr;

        bool Refused() const { return !event && !ordinance; }
    };
    struct Note {
        int level;
        size_t paragraph;
    };
    struct StoredLine {
        std::string text;
        bool runsOn;  // Continued with CONC: it runs on from the line before without a blank.
    };
    // A paragraph of notes as our own export wrote it, to be read back as the store reads it.
    struct StoredParagraph {
        size_t paragraph;
        bool first;  // Of the record's notes: the store leaves its first line's indent uncounted.
        std::vector<StoredLine> lines;
    };

    void CloseWhatEndsAt(const GedcomLine& line);
    void ListBareEvent();
    bool TakeEventDetail(const GedcomLine& line);
    bool TakeNoteLine(const GedcomLine& line);
    bool TakeNoteRecord(const GedcomLine& line);
    void AddStoredLines(const GedcomLine& line);
    // As much of the value as the room for notes has left.
    std::string_view NoteText(std::string_view value);
    static std::string TextOf(const StoredParagraph& stored);
    std::string_view ContextTag() const;

    RecordNumber record_;
    GedcomImportLog& log_;
    NoteRecords& noteRecords_;
    const TransferOptions& options_;
    bool holdsStoredLines_;
    int64_t lastListed_ = 0;  // The number of the line listed last.
    std::string levelOneTag_;
    std::optional<Event> event_;
    // "1 DEAT Y", while nothing stands under it. No field can say only that an event took place.
    std::optional<KeptLine> bareEvent_;
    std::optional<Note> note_;
    NoteRoom noteRoom_;
    bool noteCut_ = false;  // The line being taken did not go into the notes whole.
    std::vector<std::string> paragraphs_;
    std::vector<StoredParagraph> storedParagraphs_;
    std::vector<GedcomNoteNode> noteNodes_;
};

}  // namespace trelox
