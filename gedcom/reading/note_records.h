#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/reading/gedcom_source.h"
#include "gedcom/reading/import_log.h"

namespace trelox {

// The NOTE records of a file, which "1 NOTE @N1@" and the like point to. Only where each stands
// is kept; its text is read again for each user. A record may stand after its users: they are
// then found by a reading of their own ahead of the import, which never goes over a line twice.
class NoteRecords {
public:
    struct Text {
        std::string lines;                 // Each ending with CR LF.
        std::vector<KeptLine> lossyLines;  // With a character that has no stored byte.
    };

    explicit NoteRecords(const GedcomSource& import) : import_(import) {}

    // The import has come to such a record.
    void Add(std::string_view xref, GedcomSource::Position position);
    // None when the file has no such record.
    std::optional<Text> TextOf(std::string_view xref);
    // Lists the records that nobody pointed to, with their text, and forgets them.
    void ListUnused(GedcomImportLog& log);

private:
    struct Record {
        GedcomSource::Position position;
        bool used = false;
    };

    // Reading from that position, without asking for a disk that is not there.
    GedcomSource* SourceAt(GedcomSource::Position position);
    void ScanFor(std::string_view xref, GedcomSource::Position from);
    bool NextVolume();
    // Calls `take` for each line of the record whose text is read.
    template <typename Take>
    void ReadRecord(GedcomSource::Position position, Take take);

    const GedcomSource& import_;
    std::optional<GedcomSource> source_;
    int sourceVolume_ = kFirstVolume;
    std::unordered_map<std::string, Record> records_;
    // How far the reading ahead has come.
    std::optional<GedcomSource::Position> scanned_;
    bool scannedToEnd_ = false;
};

}  // namespace trelox
