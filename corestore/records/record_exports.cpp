/*
 * Answers the exported calls that find, read, add, change, delete and count the records of the
 * open database. A caller names the kind of record by a code and passes records through untyped
 * buffers. For a read, DLLGETRECORD has DLLGETRIN settle on a number, and ReadRecord then builds
 * the record and copies it out. For an update, the buffer is copied into a typed record first, its
 * texts are checked for control characters, and only then does the database or the submitter's
 * file change.
 */
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/records/delete_chain.h"
#include "corestore/records/library.h"
#include "corestore/records/record_codec.h"
#include "corestore/records/submitter.h"
#include "platform/text.h"

using namespace korveld;

namespace {

// Null for any other code, which DLLGETMAXRECORDCOUNT relies on to tell a bad type.
const RecordFileBase* FileOf(int16_t store) {
    const RecordStore& files = OpenDatabase().store;
    switch (store) {
        case STORE_INDIV:
            return &files.individuals;
        case STORE_MARR:
            return &files.marriages;
        case STORE_NOTES:
            return &files.notes;
        case STORE_NAMES:
            return &files.names;
        default:
            return nullptr;
    }
}

bool IsNavigation(int16_t mode) {
    return mode >= NAV_FIRST && mode <= NAV_PREV;
}

// Finds a live number from 1 to `last`, or gives 0. NAV_EXACT accepts only n itself, NAV_FIRST
// searches upwards from n and includes it, NAV_NEXT and NAV_PREV start one beyond it, and the
// remaining mode searches downwards from n and includes it.
int32_t Navigate(int64_t n, int32_t last, int16_t mode, auto isLive) {
    if (!IsNavigation(mode)) return Refuse("DllGetRIN", "Invalid Option", 0, platform::Icon::None);
    // Clamping before the cast keeps a huge n from wrapping, and the ends 0 and last + 1 leave a
    // place to step in from. With last = 10, n = 50 becomes 11 and NAV_PREV starts at 10; n = -7
    // becomes 0 and NAV_NEXT starts at 1.
    auto at = static_cast<int32_t>(std::clamp<int64_t>(n, 0, last + 1));
    const auto inRange = [&] { return at >= 1 && at <= last; };
    if (mode == NAV_EXACT) return inRange() && isLive(at) ? at : 0;

    const int step = mode == NAV_FIRST || mode == NAV_NEXT ? 1 : -1;
    if (mode == NAV_NEXT || mode == NAV_PREV) at += step;
    // Moves a start just outside the range to its near end, as when NAV_FIRST is given 0. A step
    // that has left at the far end stays outside, skips the loop and gives 0.
    at = step > 0 ? std::max(at, 1) : std::min(at, last);
    while (inRange() && !isLive(at)) at += step;
    return inRange() ? at : 0;
}

template <typename Record>
int32_t Navigate(int64_t n, const RecordFile<Record>& file, int16_t mode) {
    return Navigate(n, file.Count(), mode, [&file](int32_t at) { return file.IsLive(at); });
}

// For STORE_ALPHA, n is a position in the index, where every entry counts as live. Otherwise n is
// the address of a name key carried as an integer, and the mode goes to the index's own lookup.
int32_t FindInIndex(intptr_t n, int16_t kind, int16_t mode) {
    AlphaIndex& index = OpenDatabase().alphaIndex;
    if (!index.LoadAlphaIndex()) return 0;
    if (kind == STORE_ALPHA) return Navigate(n, index.Count(), mode, [](int32_t) { return true; });
    if (!IsNavigation(mode)) return Refuse("DllGetRIN", "Bad Option");
    const auto* key = reinterpret_cast<const char*>(n);
    // The key may fill all NAME_KEY_LENGTH bytes without a closing NUL, so the search for its end
    // stops there.
    return key ? index.Lookup({key, ::strnlen(key, NAME_KEY_LENGTH)}, mode) : 0;
}

// DLLGETRIN knows the two record files by FILE_ codes but the index by STORE_ codes, so only the
// first two are translated.
int16_t KindOf(int16_t store) {
    if (store == STORE_INDIV) return FILE_INDIV;
    return store == STORE_MARR ? int16_t{FILE_MARR} : store;
}

int16_t CountField(int32_t n, int16_t relation, int16_t checkOption) {
    // The count fields are 16 bits wide. A count of 40000 is given as 32767, where a bare cast
    // would make it -25536.
    return static_cast<int16_t>(std::min(DLLGETRELATIONCOUNT(n, relation, checkOption), INT16_MAX));
}

// A caller's buffer may lie at any alignment.
template <typename Record>
void Put(void* buffer, const Record& record) {
    std::memcpy(buffer, &record, sizeof record);
}

// Reads a full sizeof(Record) bytes, so the buffer must hold the whole record even when only part
// of it matters. Put likewise writes the whole record.
template <typename Record>
Record Get(const void* buffer) {
    Record record;
    std::memcpy(&record, buffer, sizeof record);
    return record;
}

// Here n is a RIN or an MRIN for the first two stores and a position in the alphabetical index for
// the others. Without `count` the count field keeps its -1.
void ReadRecord(int32_t n, int16_t store, void* buffer, bool count, int16_t checkOption) {
    const Database& database = OpenDatabase();
    if (store == STORE_INDIV) {
        IndivRecord record = ReadIndivRecord(database.store, n, checkOption != 0);
        if (count) record.marriageCount = CountField(n, REL_SPOUSES, checkOption);
        Put(buffer, record);
    } else if (store == STORE_MARR) {
        MarrRecord record = ReadMarrRecord(database.store, n, checkOption != 0);
        if (count) record.childCount = CountField(n, REL_CHILDREN, checkOption);
        Put(buffer, record);
    } else {
        const AlphaIndexEntry& entry = database.alphaIndex.EntryAt(n);
        Put(buffer, ReadAlphaRecord(database.store.names, entry.rin, entry.name, n));
    }
}

// Points a live individual at another notes chain. Only the link changes: the blocks of the former
// chain are not freed here. A head of 0 leaves the individual without notes, and one past the last
// block throws before anything is edited.
bool UpdateNotesHead(int32_t rin, uint16_t head) {
    return Changing(0, [&](Database& database) {
        database.store.individuals.RequireLive(rin);
        if (head > database.store.notes.Count()) throw StoreError(kInvalidPointer);
        database.store.individuals.Edit(rin).notes = head;
        return 1;
    });
}

constexpr char kLineBreakRefused[] =
    "The %s holds a line break, which cannot be stored.\nTake it out and save again.";
constexpr char kControlRefused[] =
    "The %s holds a control character (code %d), which cannot be stored.\nTake it out and save "
    "again.";

using platform::FieldText;
// Each text of a record with the name of its field. A text ends at the field's first NUL; the
// bytes after that are never stored.
using TextFields = std::vector<std::pair<const char*, std::string_view>>;

void AddPlace(TextFields& fields, const char* label, const EventValue& event) {
    for (const auto& part : event.place) fields.emplace_back(label, FieldText(part));
}

// The views point into the record, so it must outlive the list. A text field left out here would
// reach the files without the check for control characters.
TextFields TextFieldsOf(const IndivRecord& record) {
    TextFields fields = {{"surname", FieldText(record.surname)},
                         {"title", FieldText(record.title)},
                         {"ID", FieldText(record.id)},
                         {"baptism temple", FieldText(record.baptism.temple)},
                         {"endowment temple", FieldText(record.endowment.temple)},
                         {"sealing temple", FieldText(record.sealingToParents.temple)}};
    for (const auto& given : record.given) fields.emplace_back("given name", FieldText(given));
    AddPlace(fields, "birth place", record.birth);
    AddPlace(fields, "christening place", record.christening);
    AddPlace(fields, "death place", record.death);
    AddPlace(fields, "burial place", record.burial);
    return fields;
}

TextFields TextFieldsOf(const MarrRecord& record) {
    TextFields fields = {{"sealing temple", FieldText(record.sealing.temple)}};
    AddPlace(fields, "marriage place", record.marriage);
    return fields;
}

TextFields TextFieldsOf(const SubmitterRecord& record) {
    TextFields fields = {{"submitter's name", FieldText(record.name)},
                         {"submitter's telephone number", FieldText(record.phone)}};
    for (const auto& line : record.address)
        fields.emplace_back("submitter's address", FieldText(line));
    return fields;
}

// A line break in a field would start a line of its own wherever the field is written out, and
// the other control characters garble the screens and files that show it.
bool RefusesControlCharacters(const TextFields& fields) {
    for (const auto& [label, text] : fields) {
        const auto refused = std::ranges::find_if(text, platform::IsControlCharacter);
        // A match at the end means that this text has nothing to refuse. The first text that does
        // is reported and ends the search, so the user sees one message even if several fields are
        // at fault.
        if (refused == text.end()) continue;
        if (*refused == '\r' || *refused == '\n') {
            platform::Warn(platform::Format(kLineBreakRefused, label));
        } else {
            // Without the cast, a byte above 127 would show as a negative code where char is
            // signed.
            platform::Warn(
                platform::Format(kControlRefused, label, static_cast<unsigned char>(*refused)));
        }
        return true;
    }
    return false;
}

bool UpdateSubmitter(const SubmitterRecord& record) {
    const RecordStore& files = OpenDatabase().store;
    // The submitter's record is written in the directory of the open files, so there is nowhere to
    // put it without them.
    if (!files.IsOpen()) return false;
    platform::HeldRefusal refusal;
    if (WriteSubmitterRecord(files.Directory(), record)) return true;
    ReportWriteFailure(refusal);
    return false;
}

}  // namespace

// The type of n is wide enough for a pointer because STORE_NAMEKEY passes one; for the other kinds
// it is a number.
int32_t DLLGETRIN(intptr_t n, int16_t kind, int16_t mode) {
    return Guarded(0, [&] {
        const RecordStore& files = OpenDatabase().store;
        if (kind == FILE_INDIV) return Navigate(n, files.individuals, mode);
        if (kind == FILE_MARR) return Navigate(n, files.marriages, mode);
        if (kind == STORE_ALPHA || kind == STORE_NAMEKEY) return FindInIndex(n, kind, mode);
        return Refuse("DllGetRIN", "Invalid Type", 0, platform::Icon::None);
    });
}

int16_t DLLGETRECORD(intptr_t n, int16_t store, void* buffer, int16_t countFlag, int16_t mode,
                     int16_t checkOption) {
    if (!buffer) return 0;
    return Guarded(false, [&] {
        if (store == STORE_SUBMITTER) {
            const RecordStore& files = OpenDatabase().store;
            // With no files open the caller still gets success, with a default record.
            Put(buffer,
                files.IsOpen() ? ReadSubmitterRecord(files.Directory()) : SubmitterRecord{});
            return true;
        }
        if (store != STORE_INDIV && store != STORE_MARR && store != STORE_ALPHA &&
            store != STORE_NAMEKEY) {
            return Refuse("DllGetRecord", "Bad Relation Type") != 0;
        }
        const int32_t number = DLLGETRIN(n, KindOf(store), mode);
        // When nothing is found the buffer is left as it was, so a caller must look at the result
        // before using it.
        if (number != 0) ReadRecord(number, store, buffer, countFlag != 0, checkOption);
        return number != 0;
    });
}

int32_t DLLPEEKADDRECORD(int16_t store) {
    if (store != STORE_INDIV && store != STORE_MARR) return Refuse("DllPeekAddRecord", "Bad Type");
    // FileOf cannot give null here, as the check above lets through only two stores that it knows.
    // The number is looked up without adding a record.
    return OpenDatabase().store.IsOpen() ? NextNumber(*FileOf(store)) : 0;
}

int32_t DLLADDRECORD(int16_t store) {
    switch (store) {
        case STORE_INDIV:
            return Changing(0, [](Database& open) { return open.AddIndividual(); });
        case STORE_MARR:
            return Changing(0, [](Database& open) { return open.AddMarriage(); });
        case STORE_NOTES:
            return Changing(0, [](Database& open) { return open.notes.AddBlock(); });
        default:
            return Refuse("DllAddRecord", "Bad Type");
    }
}

// The buffer's layout follows `store`: an individual, a marriage, a 16-bit notes head or a
// submitter. `isNew` matters only for an individual, `caseFix` only for an individual or a
// marriage.
int16_t DLLUPDATERECORD(int32_t n, int16_t store, const void* buffer, int16_t isNew,
                        int16_t caseFix) {
    if (!buffer) return 0;
    return Guarded(false, [&] {
        if (store == STORE_INDIV) {
            const auto record = Get<IndivRecord>(buffer);
            // A record that carries number 0 is turned down without a message. Testing it first
            // also spares the user a warning about texts that would not be stored anyway.
            return record.rin != 0 && !RefusesControlCharacters(TextFieldsOf(record)) &&
                   OpenDatabase().UpdateIndividual(n, record, isNew, caseFix);
        }
        if (store == STORE_MARR) {
            const auto record = Get<MarrRecord>(buffer);
            return record.mrin != 0 && !RefusesControlCharacters(TextFieldsOf(record)) &&
                   OpenDatabase().UpdateMarriage(n, record, caseFix);
        }
        if (store == STORE_NOTESHEAD) return UpdateNotesHead(n, Get<uint16_t>(buffer));
        if (store == STORE_SUBMITTER) {
            const auto record = Get<SubmitterRecord>(buffer);
            return !RefusesControlCharacters(TextFieldsOf(record)) && UpdateSubmitter(record);
        }
        return Refuse("DllUpdateRecord", "Bad Relation Type") != 0;
    });
}

int16_t DLLDELETERECORD(int32_t n, int16_t store) {
    if (n <= 0) return 0;
    return Guarded(false, [&] {
        Database& database = OpenDatabase();
        if (store == STORE_INDIV) return database.DeleteIndividual(n);
        if (store == STORE_MARR) return database.DeleteMarriage(n);
        // Frees the chain that starts at n, not just one block, so n should be the head of a
        // chain.
        if (store == STORE_NOTES) return database.Change([&] { database.notes.FreeChain(n); });
        return Refuse("DllDeleteRecord", "Bad Relation Type") != 0;
    });
}

// Gives the highest number in use, deleted records included. As 0 is a true answer for an empty
// file, a bad type is refused with -1.
int32_t DLLGETMAXRECORDCOUNT(int16_t store) {
    const RecordFileBase* file = FileOf(store);
    return file ? file->Count() : Refuse("DllGetMaxRecordCount", "Bad Type", -1);
}

int32_t DLLGETACTIVERECORDCOUNT(int16_t store) {
    if (store == STORE_INDIV) return OpenDatabase().Counts().individuals;
    if (store == STORE_MARR) return OpenDatabase().Counts().marriages;
    return Refuse("DllGetActiveRecordCount", "Bad Type", -1);
}

int16_t DLLGETSEX(int32_t rin) {
    // The cast keeps a status byte above 127 from turning negative. A RIN that the file does not
    // hold gives kUnreadable, and a deleted individual gives its deletion mark.
    return static_cast<uint8_t>(OpenDatabase().store.individuals.ReadStatusByte(rin));
}

int32_t DLLSETNAME(const char* text, int16_t caseFix) {
    if (!text || RefusesControlCharacters({{"name", text}})) return 0;
    return Changing(0, [&](Database& database) { return database.names.Store(text, caseFix); });
}

// Looks a name up without adding it. If it is found and `stored` is not null, the spelling on file
// is copied there; otherwise the buffer stays untouched.
int16_t DLLCHECKNAME(const char* text, char* stored) {
    if (!text || !*text) return 0;
    return Reading(0, false, [&] {
        const int32_t number = OpenDatabase().names.Find(NormalizeName(text));
        if (number != 0 && stored) {
            // The copy returns how many characters it wrote, at most MAX_NAME_LENGTH, and the NUL
            // goes right after them. The buffer therefore needs MAX_NAME_LENGTH + 1 bytes.
            stored[ReadNameText(OpenDatabase().store.names, number).copy(stored, MAX_NAME_LENGTH)] =
                '\0';
        }
        return number != 0;
    });
}
