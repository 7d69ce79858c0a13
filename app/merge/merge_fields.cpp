/*
 * Decides which facts a merge takes from the duplicate and copies them. GapsOf compares two people
 * and returns one bit for each field, and CopyFields carries out such a set, whether it came from
 * there or from the user's ticks. The same small tests of what fills a gap serve GapsOf and the
 * two functions for a single event or ordinance, so that marriages follow the same rules as
 * individuals.
 */
#include "app/merge/merge_fields.h"

#include <algorithm>

#include "corestore/shared/queries.h"

namespace marrowfen {
namespace {

// The name counts as a whole: a primary with nothing but a title has a name, so the duplicate's
// surname is not offered as a gap.
bool HasName(const CIndividual& person) {
    return !person.surname.empty() || !person.title.empty() ||
           !std::ranges::all_of(person.given, &std::string::empty);
}

bool FillsDate(const DateValue& kept, const DateValue& other) {
    return !HasDate(kept) && HasDate(other);
}

bool FillsPlace(const CEvent& kept, const CEvent& other) {
    return kept.IsPlaceEmpty() && !other.IsPlaceEmpty();
}

bool FillsText(const std::string& kept, const std::string& other) {
    return kept.empty() && !other.empty();
}

}  // namespace

MergeFields GapsOf(const CIndividual& primary, const CIndividual& duplicate) {
    using korveld::KnownSex;
    MergeFields gaps;
    gaps[kNameField] = !HasName(primary);
    gaps[kIdField] = FillsText(primary.id, duplicate.id);
    gaps[kSexField] = !KnownSex(primary.Full().sex) && KnownSex(duplicate.Full().sex);
    gaps[kParentsField] = primary.detail->parentsMrin == 0 && duplicate.detail->parentsMrin != 0;
    for (size_t i = 0; i < kEventCount; ++i) {
        const CEvent& kept = EventOf(primary, i);
        const CEvent& other = EventOf(duplicate, i);
        // Date and place are judged apart, so the primary may keep her own date and gain the
        // duplicate's place. Events start at bit 4, so for i = 1 these are bits 6 and 7.
        gaps[EventDateField(i)] = FillsDate(kept.date, other.date);
        gaps[PlaceField(i)] = FillsPlace(kept, other);
    }
    for (size_t i = 0; i < kOrdinanceCount; ++i) {
        const COrdinance& kept = OrdinanceOf(primary, i);
        const COrdinance& other = OrdinanceOf(duplicate, i);
        gaps[OrdinanceDateField(i)] = FillsDate(kept.date, other.date);
        gaps[TempleField(i)] = FillsText(kept.temple, other.temple);
    }
    return gaps;
}

// Copies whatever is named without looking at the values. A field that is ticked although the
// duplicate has nothing in it therefore blanks the primary's.
void CopyFields(CIndividual& primary, const CIndividual& duplicate, const MergeFields& fields) {
    if (fields[kNameField]) {
        primary.surname = duplicate.surname;
        primary.given = duplicate.given;
        primary.title = duplicate.title;
    }
    if (fields[kIdField]) primary.id = duplicate.id;
    if (fields[kSexField]) {
        const char sex = korveld::KnownSex(duplicate.Full().sex);
        // KnownSex gives 0 for an unknown sex, which is stored as a blank.
        primary.Full().sex = sex ? sex : ' ';
    }
    for (size_t i = 0; i < kEventCount; ++i) {
        CEvent& kept = EventOf(primary, i);
        if (fields[EventDateField(i)]) kept.date = EventOf(duplicate, i).date;
        if (fields[PlaceField(i)]) kept.place = EventOf(duplicate, i).place;
    }
    for (size_t i = 0; i < kOrdinanceCount; ++i) {
        COrdinance& kept = OrdinanceOf(primary, i);
        if (fields[OrdinanceDateField(i)]) kept.date = OrdinanceOf(duplicate, i).date;
        if (fields[TempleField(i)]) kept.temple = OrdinanceOf(duplicate, i).temple;
    }
}

// Changes only the object in memory; the caller has to save it.
void MergeEventField(CEvent& kept, const CEvent& other) {
    if (FillsDate(kept.date, other.date)) kept.date = other.date;
    if (FillsPlace(kept, other)) kept.place = other.place;
}

void MergeOrdinanceField(COrdinance& kept, const COrdinance& other) {
    if (FillsDate(kept.date, other.date)) kept.date = other.date;
    if (FillsText(kept.temple, other.temple)) kept.temple = other.temple;
}

}  // namespace marrowfen
