#include "app/transfer/core/import.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/capacity.h"
#include "app/model/workspace.h"
#include "app/transfer/core/gedcom_session.h"
#include "app/transfer/core/import_notes.h"
#include "app/transfer/core/record_conversion.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/transfer.h"

namespace marrowfen {
namespace {

// Each function that returns false here has been refused, and the user knows why.

// The texts of a record that are names: each spelling serves every record with that name.
std::vector<const char*> NamesOf(const IndivRecord& person) {
    std::vector<const char*> names = {person.surname, person.title, person.baptism.temple,
                                      person.endowment.temple, person.sealingToParents.temple};
    for (const auto& given : person.given) names.push_back(given);
    for (const EventValue* event :
         {&person.birth, &person.christening, &person.death, &person.burial}) {
        for (const auto& part : event->place) names.push_back(part);
    }
    return names;
}

std::vector<const char*> NamesOf(const MarrRecord& marriage) {
    std::vector<const char*> names = {marriage.sealing.temple};
    for (const auto& part : marriage.marriage.place) names.push_back(part);
    return names;
}

// A name of the record that is stored already, and how.
struct Spelling {
    const char* text;
    std::string stored;
};

// Of the names that the record may respell: the others are stored as it spells them.
std::vector<Spelling> StoredSpellings(const auto& record) {
    std::vector<Spelling> spellings;
    for (const char* text : NamesOf(record)) {
        char stored[MAX_NAME_LENGTH + 1] = {};
        if (DLLCHECKNAME(text, stored) && std::string_view(stored) != text) {
            spellings.push_back({text, stored});
        }
    }
    return spellings;
}

// The record's spelling of a stored name is stored in its place: the listing names each change.
void ListRespellings(const std::vector<Spelling>& before) {
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto& [text, stored] : before) {
        char now[MAX_NAME_LENGTH + 1] = {};
        if (DLLCHECKNAME(text, now) && stored != now && listed.emplace(stored, now).second) {
            TRELOXLISTRESPELLING(stored.c_str(), now);
        }
    }
}

// The new record's number, or 0. A record whose facts are refused is not left behind empty.
template <typename Exchanged, typename Stored>
int32_t AddRecord(int16_t store, const Exchanged& from, Stored convert(const Exchanged&, int32_t)) {
    const int32_t number = HasRoomFor(store) ? DLLADDRECORD(store) : 0;
    if (!number) return 0;
    const Stored facts = convert(from, number);
    const std::vector<Spelling> spellings = StoredSpellings(facts);
    if (DLLUPDATERECORD(number, store, &facts, /*isNew=*/0, /*caseFix=*/1)) {
        ListRespellings(spellings);
        return number;
    }
    DLLDELETERECORD(number, store);
    return 0;
}

bool StoreIndividual(const GedcomIndivRecord& individual) {
    const int32_t rin = AddRecord(STORE_INDIV, individual, ToIndivRecord);
    return rin && SaveIndividualNotes(rin, individual.notes);
}

bool Link(int32_t mrin, int16_t relation, int32_t rin) {
    return rin == 0 || DLLSETRELATION(0, rin, relation, mrin) >= 0;
}

bool StoreChild(int32_t mrin, const GedcomChildNode& node) {
    const int32_t rin = std::atoi(node.child);
    if (!Link(mrin, REL_CHILDREN, rin)) return false;

    const GedcomOrdinance& sealing = node.sealingToParents;
    if (!sealing.date[0] && !sealing.temple[0]) return true;
    std::optional<IndivRecord> child = korveld::ReadIndividual(rin);
    if (!child) return true;
    TakeSealingToParents(sealing, *child);
    return DLLUPDATERECORD(rin, STORE_INDIV, &*child, /*isNew=*/1, /*caseFix=*/0);
}

bool StoreFamily(const GedcomMarrRecord& family) {
    const int32_t mrin = AddRecord(STORE_MARR, family, ToMarrRecord);
    const korveld::Couple couple = {std::atoi(family.husband), std::atoi(family.wife)};
    if (!mrin || !Link(mrin, REL_WIFE, couple.wife) || !Link(mrin, REL_HUSBAND, couple.husband)) {
        return false;
    }
    for (const GedcomChildNode* node = family.children; node; node = node->next) {
        if (!StoreChild(mrin, *node)) return false;
    }
    return SaveFamilyNotes(couple, family.notes);
}

// Where the import stopped, or empty; the listing names what was left out.
std::string StopPartWay() {
    constexpr int16_t kPlaceSize = 80;
    char place[kPlaceSize] = {};
    TRELOXSTOPIMPORT(place, kPlaceSize);
    return place;
}

// False when a record could not be stored: then `stoppedAt` says where.
bool ImportGedcomRecords(std::string& stoppedAt) {
    while (const auto* individual = TRELOXGETINDIVRECORD(DLLPEEKADDRECORD(STORE_INDIV))) {
        if (!StoreIndividual(*individual)) {
            stoppedAt = StopPartWay();
            return false;
        }
    }
    while (const auto* family = TRELOXGETMARRRECORD(DLLPEEKADDRECORD(STORE_MARR))) {
        if (!StoreFamily(*family)) {
            stoppedAt = StopPartWay();
            return false;
        }
    }
    return true;
}

}  // namespace

bool HasRoomForImport() {
    return HasRoomFor(STORE_INDIV) && HasRoomFor(STORE_MARR);
}

bool ImportGedcomFile(Workspace& workspace, const std::string& path, ImportOptions options) {
    TRELOXSETNOTESOPT(options.notes, NOTESOPT_NOTES);
    TRELOXSETNOTESOPT(options.listingInNotes, NOTESOPT_LOGTONOTES);
    const bool wasEmpty = DLLGETACTIVERECORDCOUNT(STORE_INDIV) == 0;

    const CGedcomSession session(path, workspace.Directory(), CGedcomSession::Direction::Import);
    if (!session.IsOpen()) return false;

    // Building the index once afterwards is far quicker than keeping it up record by record.
    if (workspace.options.AlphaMnt) DLLSETALPHASYNC(0);
    std::string stoppedAt;
    bool readAll = false;
    // What was stored before a stop is kept, so the change group tells only whether it was.
    const bool kept = korveld::ChangeTogether([&] {
        readAll = ImportGedcomRecords(stoppedAt);
        return true;
    });
    if (!kept) TRELOXIMPORTUNDONE();
    const bool stored = kept && readAll;
    if (workspace.options.AlphaMnt) DLLSETALPHASYNC(1);
    if (!stoppedAt.empty())
        platform::Warn(platform::Format(text::kImportStopped, stoppedAt.c_str()));
    if (wasEmpty) workspace.Send(UM_GOTORIN{.rin = 1, .resetHistory = true});
    return stored;
}

}  // namespace marrowfen
