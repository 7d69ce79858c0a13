/*
 * Turns stored records into individuals and marriages in memory, and back into records. A load
 * reads one record and builds an object from it; relatives are attached only by the separate
 * functions at the end, which replace what was attached before. An individual can begin with names
 * alone and be raised later, which adds the missing layers without touching the present ones.
 * SaveToRecord only fills a record, and storing it is left to the caller.
 */
#include "app/model/family.h"

#include "app/model/options.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

using platform::FieldText;
using platform::SetField;

template <typename Record>
bool ReadCounted(int32_t number, int16_t store, Record& record) {
    // Links use 0 for nobody, so such a number fails here without asking the store. On failure the
    // callers must not use the record, which they leave uninitialized.
    return number > 0 && DLLGETRECORD(number, store, &record, 1, NAV_EXACT, 0) == 1;
}

// An index entry has the same name fields as a whole record.
template <typename Record>
void CopyNames(const Record& record, CIndividual& person) {
    person.rin = record.rin;
    person.surname = FieldText(record.surname);
    for (size_t i = 0; i < person.given.size(); ++i) person.given[i] = FieldText(record.given[i]);
    person.title = FieldText(record.title);
}

// The kind of each ordinance is set by its field, not by the letter in the record.
IndivFullDetails FullDetailsOf(const IndivRecord& record) {
    return {.sex = record.sex,
            .christening = CEvent(record.christening),
            .burial = CEvent(record.burial),
            .baptism = {record.baptism, Ordinance::Baptism},
            .endowment = {record.endowment, Ordinance::Endowment},
            .sealingToParents = {record.sealingToParents, Ordinance::SealingToParents},
            .notesHead = record.notesHead};
}

// The ordinance states are worked out once from the record. Later changes to the ordinances in
// `full` do not reach them.
CIndividual2 DetailOf(const IndivRecord& record) {
    return {.birth = CEvent(record.birth),
            .death = CEvent(record.death),
            .marriageCount = record.marriageCount,
            .parentsMrin = record.parentsMrin,
            .baptismState = GetOrdinanceState(record.baptism),
            .endowmentState = GetOrdinanceState(record.endowment),
            .sealingToParentsState = GetOrdinanceState(record.sealingToParents),
            .hasNotes = record.notesHead != 0};
}

// The check comes first because a marriage passes its number: without it, a wedding with no date
// or place would still show that number.
std::string TextOf(const CEvent& event, const TextFit& fit, int32_t number = 0) {
    return event.IsEmpty() ? std::string() : FormatDatePlace(event, fit, number);
}

template <typename Pointer>
Pointer ElementOf(const std::vector<Pointer>& list, int index) {
    // The size is taken as signed, so an index of -1 fails the first test and is not converted to
    // a huge one.
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : nullptr;
}

// The result is null only when the marriage itself is not live. Either spouse in it may still be
// null.
MarriagePtr LoadCouple(int32_t mrin, Level level) {
    MarriagePtr marriage = LoadMarriage(mrin);
    if (marriage) LoadSpouses(*marriage, level);
    return marriage;
}

int32_t NearestLive(int32_t number, int16_t file) {
    // With 12 as the last live record, a request for 15 finds nothing forward, and the backward
    // search returns 12.
    const int32_t found = DLLGETRIN(number, file, NAV_FIRST);
    return found > 0 ? found : DLLGETRIN(number, file, NAV_PREV);
}

}  // namespace

CIndividual::CIndividual(const IndivRecord& record, Level level) : id(FieldText(record.id)) {
    CopyNames(record, *this);
    AddDllData(record, level);
}

CIndividual::CIndividual(const AlphaRecord& record, bool withId) {
    CopyNames(record, *this);
    if (!withId) return;
    // This relies on CopyNames having set `rin`. If the record cannot be read, the ID stays empty.
    if (const auto whole = korveld::ReadIndividual(rin)) id = FieldText(whole->id);
}

void CIndividual::AddDllData(const IndivRecord& record, Level level) {
    // Each layer is filled only when absent, so edits and loaded relatives survive. A person at
    // Level::Detail who is raised to Level::Full keeps a changed birth and gains only `full`.
    if (level >= Level::Detail && !detail) detail = DetailOf(record);
    // The line above guarantees that `detail` exists here, since Full is also at least Detail.
    if (level == Level::Full && !detail->full) detail->full = FullDetailsOf(record);
}

bool CIndividual::Raise(Level level) {
    // When the object already holds the level, the store is not read, so true does not prove that
    // the record is still live.
    if (level == Level::Names || (detail && (level == Level::Detail || detail->full))) return true;
    IndivRecord record;
    if (!ReadCounted(rin, STORE_INDIV, record)) return false;
    // Made from an index entry, the object may lack the ID, and saving it would then erase that.
    if (!detail && id.empty()) id = FieldText(record.id);
    AddDllData(record, level);
    return true;
}

bool CIndividual::SaveToRecord(IndivRecord& record) const {
    // The whole record is replaced below, so saving from a lower level would lose the christening,
    // burial, ordinances, sex and notes.
    if (!detail || !detail->full) return false;
    const IndivFullDetails& full = *detail->full;
    // The assignment clears whatever the record held before. The marriage count is not carried
    // over from the object.
    record = {.rin = rin,
              .parentsMrin = detail->parentsMrin,
              .notesHead = full.notesHead,
              .sex = full.sex};
    SetField(record.surname, surname);
    for (size_t i = 0; i < given.size(); ++i) SetField(record.given[i], given[i]);
    SetField(record.title, title);
    SetField(record.id, id);
    detail->birth.SaveTo(record.birth);
    full.christening.SaveTo(record.christening);
    detail->death.SaveTo(record.death);
    full.burial.SaveTo(record.burial);
    full.baptism.SaveTo(record.baptism);
    full.endowment.SaveTo(record.endowment);
    full.sealingToParents.SaveTo(record.sealingToParents);
    return true;
}

MarriagePtr CIndividual::GetMarriage(int index) const {
    return detail ? ElementOf(detail->marriages, index) : nullptr;
}

std::string CIndividual::GetBirthText(const TextFit& fit) const {
    return detail ? TextOf(detail->birth, fit) : std::string();
}

std::string CIndividual::GetDeathText(const TextFit& fit) const {
    return detail ? TextOf(detail->death, fit) : std::string();
}

CMarriage::CMarriage(const MarrRecord& record)
    : mrin(record.mrin),
      husbandRin(record.husband),
      wifeRin(record.wife),
      sealing(record.sealing, Ordinance::SealingToSpouse),
      marriage(record.marriage),
      childCount(record.childCount),
      status(record.divorced) {}

void CMarriage::SaveToRecord(MarrRecord& record) const {
    // The spouses are saved from the RINs, not from the `husband` and `wife` objects, so a change
    // of spouse must set the RIN. As with an individual, the count, here of children, is not
    // carried over.
    record = {.mrin = mrin, .husband = husbandRin, .wife = wifeRin, .divorced = status};
    marriage.SaveTo(record.marriage);
    sealing.SaveTo(record.sealing);
}

IndividualPtr CMarriage::GetChild(int index) const {
    return ElementOf(children, index);
}

std::string CMarriage::GetDatePlaceText(const FamilySettings& settings, const TextFit& fit) const {
    return TextOf(marriage, fit, settings.DisplayedMrin(mrin));
}

int32_t NearestLiveRin(int32_t rin) {
    return NearestLive(rin, FILE_INDIV);
}

int32_t NearestLiveMrin(int32_t mrin) {
    return NearestLive(mrin, FILE_MARR);
}

IndividualPtr LoadIndividual(int32_t rin, Level level) {
    IndivRecord record;
    if (!ReadCounted(rin, STORE_INDIV, record)) return nullptr;
    return std::make_shared<CIndividual>(record, level);
}

MarriagePtr LoadMarriage(int32_t mrin) {
    MarrRecord record;
    if (!ReadCounted(mrin, STORE_MARR, record)) return nullptr;
    return std::make_shared<CMarriage>(record);
}

// Both pointers are replaced even when a load fails, so a RIN of 0 leaves null and not an earlier
// spouse.
void LoadSpouses(CMarriage& marriage, Level level) {
    marriage.husband = LoadIndividual(marriage.husbandRin, level);
    marriage.wife = LoadIndividual(marriage.wifeRin, level);
}

void LoadChildren(CMarriage& marriage, Level level) {
    marriage.children.clear();
    for (const int32_t rin : korveld::ChildrenOf(marriage.mrin)) {
        // A child whose record is not live is skipped, so an index into `children` can differ from
        // the position among the stored links.
        if (auto child = LoadIndividual(rin, level)) marriage.children.push_back(std::move(child));
    }
    // The count follows what was loaded: three links with one dead record give 2.
    marriage.childCount = static_cast<int>(marriage.children.size());
}

void LoadMarriages(CIndividual& individual, Level level) {
    // The list lives in `detail`, so it must exist first. If raising fails, the individual stays
    // as it was.
    if (!individual.Raise(Level::Detail)) return;
    std::vector<MarriagePtr>& marriages = individual.detail->marriages;
    marriages.clear();
    for (const int32_t mrin : korveld::MarriagesOf(individual.rin)) {
        // The couple includes a new object for this same person. Loading stops there, because
        // LoadSpouses does not load the marriages of the spouses.
        if (auto marriage = LoadCouple(mrin, level)) marriages.push_back(std::move(marriage));
    }
    individual.detail->marriageCount = static_cast<int>(marriages.size());
}

void LoadParents(CIndividual& individual, Level level) {
    if (!individual.Raise(Level::Detail)) return;
    const MarriagePtr marriage = LoadCouple(individual.detail->parentsMrin, level);
    // This is set before the null check, so parents loaded earlier are dropped when there are none
    // now.
    individual.detail->parentsMarriage = marriage;
    if (!marriage) return;
    for (const IndividualPtr& parent : {marriage->husband, marriage->wife}) {
        // Parents loaded at Level::Names have no `detail`, and so do not remember the marriage
        // they came through.
        if (parent && parent->detail) parent->detail->spouseMrin = marriage->mrin;
    }
}

}  // namespace marrowfen
