#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gedcom/reading/family_parser.h"
#include "gedcom/reading/gedcom_source.h"
#include "gedcom/reading/import_log.h"
#include "gedcom/reading/individual_parser.h"
#include "gedcom/reading/note_records.h"
#include "gedcom/reading/xref_index.h"
#include "gedcom/shared/status_dialog.h"

namespace trelox {

// One import. The file is read twice: for the individuals, and then for the families, whose
// members are all stored by then.
class GedcomReader {
public:
    // Opens the file and creates its listing. Null when either fails.
    static std::unique_ptr<GedcomReader> Open(const std::string& path,
                                              const std::string& listDirectory,
                                              const TransferOptions& options);

    GedcomReader(GedcomSource source, GedcomImportLog log, const TransferOptions& options);

    // False when the import cannot start.
    bool ReadHeader();
    const GedcomIndivRecord* NextIndividual(int32_t rin);
    const GedcomMarrRecord* NextFamily(int32_t mrin);
    // The record handed out last was not stored, and no more will be. Lists what is left out and
    // returns where the import stopped; empty when it had not begun.
    std::string StopStoring();
    // The notes file had room for only the first `kept` characters of the record's notes.
    void ListNotesCut(int32_t rin, int64_t kept, int64_t total);
    // Storing the record gave a stored name the record's spelling, in stored characters.
    void ListRespelling(std::string_view stored, std::string_view respelt);
    // A fault stopped the import part-way: nothing more is read.
    void Abandon() { source_.Stop(); }
    // The database has taken back all that was stored.
    void Undone();
    // Shows the listing.
    void Close();

private:
    void TakeCharacterSet();
    // The name of the program that wrote the file, in stored characters.
    std::string ReadHeaderFacts();
    void RefuseFile();
    void ListUnknownHeaderLines();
    bool MayGoOn();
    bool SkipToIndividual();
    bool SkipToFamily();
    bool ReadRecord(RecordParser& parser, XrefIndex& index, int32_t number);
    void ListIndividualsNotStored();
    void ListFamiliesNotStored();

    GedcomSource source_;
    GedcomImportLog log_;
    const TransferOptions& options_;
    NoteRecords noteRecords_;
    std::optional<StatusDialog> dialog_;
    KnownIndividuals individuals_;
    XrefIndex families_;
    int32_t individualCount_ = 0;
    int32_t familyCount_ = 0;
    std::optional<GedcomSource::Position> firstFamily_;
    std::optional<GedcomSource::Position> lastRecord_;  // Of the record handed out last.
    std::string lastRecordName_;                        // "individual @I7@ on line 57"
    int32_t lastRin_ = 0;
    bool readingFamilies_ = false;
    bool fromOwnExport_ = false;
    bool stopListed_ = false;  // The listing says where the import stopped.
    std::optional<IndividualParser> individual_;
    std::optional<FamilyParser> family_;
};

}  // namespace trelox
