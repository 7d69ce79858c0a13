// Individuals and marriages in memory. All their texts are stored text.
//
// Every load makes new objects, and an object owns only what was loaded from it. Ownership is
// therefore a tree, and whatever is let go is freed. For the same reason two objects can stand for
// one person (a man, and the husband of his own marriage): compare RINs, never addresses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/event.h"

namespace marrowfen {

struct CIndividual;
struct CMarriage;
using IndividualPtr = std::shared_ptr<CIndividual>;
using MarriagePtr = std::shared_ptr<CMarriage>;

// How much of an individual is loaded.
enum class Level {
    Names = 1,
    Detail = 2,  // Also `detail`.
    Full = 3     // Also `detail->full`.
};

struct IndivFullDetails {
    char sex = ' ';  // 'M', 'F', or anything else for unknown.
    CEvent christening;
    CEvent burial;
    COrdinance baptism{Ordinance::Baptism};
    COrdinance endowment{Ordinance::Endowment};
    COrdinance sealingToParents{Ordinance::SealingToParents};
    int32_t notesHead = 0;
};

struct CIndividual2 {
    CEvent birth;
    CEvent death;
    std::vector<MarriagePtr> marriages;  // Filled by LoadMarriages, in order.
    int marriageCount = -1;              // -1: not counted yet.
    int32_t parentsMrin = 0;
    MarriagePtr parentsMarriage;  // Set by LoadParents.
    int32_t spouseMrin = 0;       // The marriage through which this person was loaded as a parent.
    OrdinanceState baptismState = ORDSTATE_OPEN;
    OrdinanceState endowmentState = ORDSTATE_OPEN;
    OrdinanceState sealingToParentsState = ORDSTATE_OPEN;
    bool hasNotes = false;
    std::optional<IndivFullDetails> full;
};

// For the name as it is shown, see name.h.
struct CIndividual {
    // CIndividual(EmptyIndivRecord(), Level::Full) is a person yet to be entered.
    CIndividual(const IndivRecord& record, Level level);
    // Names only. An index entry lacks the ID, so withId reads it from the store.
    explicit CIndividual(const AlphaRecord& record, bool withId = false);

    // Raises the object to the level, and leaves what it already holds as it is.
    void AddDllData(const IndivRecord& record, Level level);
    // The same from the store. False when the record had to be read and is not live.
    bool Raise(Level level);
    // False, and the record untouched, below Level::Full.
    bool SaveToRecord(IndivRecord& record) const;

    // These need Level::Full.
    IndivFullDetails& Full() { return detail.value().full.value(); }
    const IndivFullDetails& Full() const { return detail.value().full.value(); }

    // Null when there is none, or it has not been loaded.
    MarriagePtr GetMarriage(int index) const;
    MarriagePtr ParentsMarriage() const { return detail ? detail->parentsMarriage : nullptr; }

    // FormatDatePlace of the event; empty when there is no such event.
    std::string GetBirthText(const TextFit& fit = {}) const;
    std::string GetDeathText(const TextFit& fit = {}) const;

    int32_t rin = 0;
    std::string surname;
    std::array<std::string, 3> given;
    std::string title;
    std::string id;
    std::optional<CIndividual2> detail;
};

struct FamilySettings;

struct CMarriage {
    explicit CMarriage(const MarrRecord& record);

    void SaveToRecord(MarrRecord& record) const;

    // Null when there is none, or it has not been loaded.
    IndividualPtr GetChild(int index) const;
    // Whoever is not the husband counts as the wife.
    IndividualPtr SpouseOf(int32_t rin) const { return rin == husbandRin ? wife : husband; }

    // FormatDatePlace of the wedding with the displayed MRIN; empty without a date or a place.
    std::string GetDatePlaceText(const FamilySettings& settings, const TextFit& fit = {}) const;

    int32_t mrin = 0;
    int32_t husbandRin = 0;
    int32_t wifeRin = 0;
    COrdinance sealing{Ordinance::SealingToSpouse};
    CEvent marriage;
    IndividualPtr husband;  // Set by LoadSpouses.
    IndividualPtr wife;
    std::vector<IndividualPtr> children;  // Filled by LoadChildren, oldest first.
    int childCount = -1;                  // -1: not counted yet.
    char status = 0;                      // 'Y' divorced, 'N' not divorced, 0 not stated.
};

// The first live individual at or after the RIN, else the last before it; 0 when there is nobody.
int32_t NearestLiveRin(int32_t rin);
int32_t NearestLiveMrin(int32_t mrin);

// Null when the record is not live, which 0 never is. The marriages or children are counted.
IndividualPtr LoadIndividual(int32_t rin, Level level);
MarriagePtr LoadMarriage(int32_t mrin);

// These read the relatives anew, at the level given, in place of any that were loaded before. A
// marriage comes with its husband and wife. The individual is first raised to Level::Detail.
void LoadSpouses(CMarriage& marriage, Level level);
void LoadChildren(CMarriage& marriage, Level level);
void LoadMarriages(CIndividual& individual, Level level);
void LoadParents(CIndividual& individual, Level level);

}  // namespace marrowfen
