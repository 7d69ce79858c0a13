// The events and ordinances that a record can hold, in the order in which they are written.
#pragma once

#include <string_view>

#include "corestore/shared/date_grammar.h"
#include "gedcom/exchange_records.h"

namespace trelox {

using enum korveld::DateKind;
using korveld::DateKind;

// Ties the GEDCOM tag of an event to the tag of its source notes and to the kind of its date.
struct EventKind {
    std::string_view tag;
    std::string_view noteTag;  // Begins a note that is a source of the event.
    DateKind dateKind;
};

inline constexpr EventKind kMarriage = {"MARR", "!MARRIAGE:", DATEKIND_MARRIAGE};
inline constexpr EventKind kSealingToSpouse = {"SLGS", "!SEALING:", DATEKIND_SEALSPOUSE};
inline constexpr EventKind kSealingToParents = {"SLGC", "!SEALTOPARENT:", DATEKIND_SEALPARENTS};

// Pairs a kind with the record member that holds it, so that one loop can write them in turn.
// Field is GedcomEvent, with a place, or GedcomOrdinance, with a temple.
template <typename Field>
struct IndividualEvent {
    EventKind kind;
    Field GedcomIndivRecord::*field;
};

inline constexpr IndividualEvent<GedcomEvent> kIndividualEvents[] = {
    {{"BIRT", "!BIRTH:", DATEKIND_EVENT}, &GedcomIndivRecord::birth},
    {{"CHR", "!CHRISTENING:", DATEKIND_EVENT}, &GedcomIndivRecord::christening},
    {{"DEAT", "!DEATH:", DATEKIND_DEATH}, &GedcomIndivRecord::death},
    {{"BURI", "!BURIAL:", DATEKIND_EVENT}, &GedcomIndivRecord::burial},
};

// WriteIndividual walks this table after kIndividualEvents, so a row's position decides where its
// lines appear.
inline constexpr IndividualEvent<GedcomOrdinance> kIndividualOrdinances[] = {
    {{"BAPL", "!BAPTISM:", DATEKIND_BAPTENDOW}, &GedcomIndivRecord::baptism},
    {{"ENDL", "!ENDOWMENT:", DATEKIND_BAPTENDOW}, &GedcomIndivRecord::endowment},
    {kSealingToParents, &GedcomIndivRecord::sealingToParents},
};

// One filled part is enough, whichever it is: with just the fourth set to "Utah", the place goes
// out as ",,,Utah".
inline bool HasPlace(const GedcomEvent& event) {
    return event.place[0][0] || event.place[1][0] || event.place[2][0] || event.place[3][0];
}

// A date or a place alone makes an event worth writing.
inline bool IsEmpty(const GedcomEvent& event) {
    return !event.date[0] && !HasPlace(event);
}

inline bool IsEmpty(const GedcomOrdinance& ordinance) {
    return !ordinance.date[0] && !ordinance.temple[0];
}

}  // namespace trelox
