// The records of the database files, byte for byte. A Word that names a text is a record number
// in the names file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "corestore/korveld/values.h"
#include "corestore/shared/notes_stream.h"
#include "corestore/shared/word.h"

namespace korveld {

inline constexpr std::string_view kIndivFile = "indiv2.dat";
inline constexpr std::string_view kMarrFile = "marr2.dat";
inline constexpr std::string_view kNameFile = "name2.dat";
inline constexpr std::string_view kNotesFile = "notes2.dat";
inline constexpr std::string_view kSubmitterFile = "namadd2.dat";
inline constexpr std::string_view kReportTitleFile = "reptitl2.dat";
inline constexpr std::string_view kAlphaFile = "alpha.dat";
inline constexpr std::string_view kMatchFile = "merge.dat";
inline constexpr std::string_view kFamilySettingsFile = "family.ini";

// The files that hold the user's data, in the order of a backup set. The rest can be rebuilt.
inline constexpr std::string_view kRecordFiles[] = {kIndivFile,     kMarrFile,        kNameFile,
                                                    kSubmitterFile, kReportTitleFile, kNotesFile};
// Those that stay open, and without which there is no database.
inline constexpr std::string_view kMainFiles[] = {kIndivFile, kMarrFile, kNameFile, kNotesFile};

std::string BackupNameOf(std::string_view recordFile);

inline constexpr char kDeleted = 'D';
inline constexpr char kUnreadable = 'E';

using HeaderField = char[10];

// The start of record 0. Both numbers are decimal text padded with blanks.
struct FileHeader {
    char blank;
    HeaderField count;
    HeaderField deleteHead;
};

int64_t ReadHeaderField(const HeaderField& field);
void WriteHeaderField(HeaderField& field, int64_t value);
// Record 0 of a file with that many records and no deleted ones.
std::string HeaderRecord(size_t recordSize, int64_t count);

// What a new database has in kSubmitterFile or kReportTitleFile.
std::string EmptySideFile(std::string_view name);

// Year (12 bits), month or status (5), day (5), qualifier (2), most significant byte first.
struct PackedOrdDate {
    uint8_t bytes[3];
};

struct PackedDate {
    PackedOrdDate date;
    uint8_t span;
};

PackedOrdDate PackOrdDate(const DateValue& date);
DateValue UnpackOrdDate(PackedOrdDate packed);
PackedDate PackDate(const DateValue& date);
DateValue UnpackDate(PackedDate packed);

struct StoredEvent {
    PackedDate date;
    Word place[4];
};

struct StoredOrdinance {
    PackedOrdDate date;
    Word temple;
};

struct StoredName {
    Word surname;
    Word given[3];
    Word title;
};

struct IndivFileRecord {
    StoredName name;
    char status;  // The sex, or kDeleted.
    StoredEvent birth;
    StoredEvent christening;
    StoredEvent death;
    StoredEvent burial;
    StoredOrdinance baptism;
    StoredOrdinance endowment;
    StoredOrdinance sealingToParents;
    Word olderSibling;
    Word firstMarriage;
    Word parents;
    char id[10];
    Word notes;
};

struct MarrFileRecord {
    Word husband;
    Word wife;
    Word youngestChild;
    StoredEvent marriage;
    StoredOrdinance sealing;
    Word husbandsNext;
    Word wifesNext;
    char status;  // Divorced or not, or kDeleted.
};

// In a deleted record the first word leads to the one deleted before it.
inline auto& NextDeleted(auto& record) {
    if constexpr (requires { record.husband; }) {
        return record.husband;
    } else {
        return record.name.surname;
    }
}

template <typename Record>
Record DeletedRecord(int32_t next) {
    Record record{.status = kDeleted};
    NextDeleted(record) = next;
    return record;
}

struct NameNode {
    Word left;
    char text[MAX_NAME_LENGTH + 1];
    Word right;
};

// Block 1 of the notes file holds nothing but the head of the free list.
inline constexpr int32_t kFreeListBlock = 1;

struct SubmitterFileRecord {
    SubmitterRecord submitter;
    char reserved[34];
};

inline constexpr size_t kReportTitleRecordSize = 184;

static_assert(sizeof(FileHeader) == 21);
static_assert(sizeof(IndivFileRecord) == 92 && alignof(IndivFileRecord) == 1);
static_assert(sizeof(MarrFileRecord) == 28 && alignof(MarrFileRecord) == 1);
static_assert(sizeof(NameNode) == 21);
static_assert(sizeof(SubmitterFileRecord) == 224);

template <typename Record>
std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

}  // namespace korveld
