#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/reading/gedcom_source.h"
#include "gedcom/reading/import_log.h"

namespace trelox {

// How much more memory the notes of one record may take while they are read: more than the notes
// file can hold, so that only what it could never store is cut.
class NoteRoom {
public:
    // As much of the value of a line of notes as there is room for.
    std::string_view Take(std::string_view value);
    bool IsSpent() const { return left_ == 0; }
    size_t Left() const { return left_; }
    // Takes what another room gave, if there is as much left.
    bool TakeAll(size_t given);

private:
    static constexpr size_t kRoom = size_t{32} << 20;

    size_t left_ = kRoom;
};

// "0 @N1@ NOTE text", or in GEDCOM 7, which calls it a shared note, "0 @N1@ SNOTE text".
bool IsNoteRecord(const GedcomLine& line);

// The note records of a file, which "1 NOTE @N1@", "1 SNOTE @N1@" and the like point to. Where
// each stands is kept, and the texts of those that were read last, up to a bound; another is read
// again for each user. A record may stand after its users: they are then found by a reading of
// their own ahead of the import, which never goes over a line twice.
class NoteRecords {
public:
    struct Text {
        std::string lines;  // Each ending with CR LF.
        // With a character that has no stored byte, or a control character, which is a blank.
        std::vector<KeptLine> lossyLines;
        bool whole = true;  // False when the record goes on into a volume not yet found.
    };

    explicit NoteRecords(const GedcomSource& import) : import_(import) {}

    // The import has come to such a record.
    void Add(std::string_view xref, GedcomSource::Position position);
    // None when the file has no such record. What the room has no space for is cut.
    std::optional<Text> TextOf(std::string_view xref, NoteRoom& room);
    // Lists the records that nobody pointed to, with their text, and forgets them.
    void ListUnused(GedcomImportLog& log);

private:
    struct Record {
        GedcomSource::Position position;
        bool used = false;
    };
    // A text read whole, and what it took of the room.
    struct Kept {
        Text text;
        size_t cost;
    };

    // Reading from that position, without asking for a disk that is not there.
    GedcomSource* SourceAt(GedcomSource::Position position);
    void ScanFor(std::string_view xref, GedcomSource::Position from);
    void Keep(const std::string& xref, const Text& text, size_t cost);
    // Calls `take` for each line of the record whose text is read, until it returns false. False
    // when the record was not read to its end.
    template <typename Take>
    bool ReadRecord(GedcomSource::Position position, Take take);

    const GedcomSource& import_;
    std::optional<GedcomSource> source_;
    std::unordered_map<std::string, Record> records_;
    std::unordered_map<std::string, Kept> kept_;
    size_t keptBytes_ = 0;
    // How far the reading ahead has come.
    std::optional<GedcomSource::Position> scanned_;
    bool scannedToEnd_ = false;
};

}  // namespace trelox
