/*
 * Composes the text lines of the info box from an individual, a marriage and the store's answers.
 * The birth, death and marriage lines all go through DatePlaceText; the ordinance letters are
 * built apart. Nothing is kept between calls.
 */
#include "app/pedigree/info_lines.h"

#include "app/model/options.h"

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "res/strings/pedigree.h"

namespace marrowfen {
namespace {

// The dash leads in the place, and so goes where the place is missing.
std::string DatePlaceText(const CEvent& event, const TextFit& fit, int32_t number = 0) {
    // An empty event gives an empty text even when there is a number. A number of 0 means none;
    // otherwise a date of "1850" without a place and the number 12 give "1850 -- 12".
    if (event.IsEmpty()) return {};
    if (!event.IsPlaceEmpty()) return FormatDatePlace(event, fit, number);
    const std::string date = FormatDate(event.date);
    return number != 0 ? date + " -- " + std::to_string(number) : date;
}

}  // namespace

// When neither event has a date the birth stands, with its place if it has one; a christening
// known only by its place is not shown.
InfoLine BirthLineOf(const CIndividual& person, const TextFit& fit) {
    const CEvent& christening = person.Full().christening;
    if (!HasDate(person.detail->birth.date) && HasDate(christening.date)) {
        return {text::kChristeningLabel, DatePlaceText(christening, fit)};
    }
    return {text::kBirthLabel, DatePlaceText(person.detail->birth, fit)};
}

std::string MarriageLineOf(const CMarriage& marriage, const FamilySettings& settings,
                           const TextFit& fit) {
    return DatePlaceText(marriage.marriage, fit, settings.DisplayedMrin(marriage.mrin));
}

// Chooses between death and burial by the same rule as BirthLineOf.
InfoLine DeathLineOf(const CIndividual& person, const TextFit& fit) {
    const CEvent& burial = person.Full().burial;
    if (!HasDate(person.detail->death.date) && HasDate(burial.date)) {
        return {text::kBurialLabel, DatePlaceText(burial, fit)};
    }
    return {text::kDeathLabel, DatePlaceText(person.detail->death, fit)};
}

// With baptism and the sealing to parents done and no marriage, the result is " - BP"; with
// nothing done, only the dash remains. A null marriage skips both store calls, and a result of
// zero or less adds no letter.
std::string OrdinanceLettersOf(const CIndividual& person, const CMarriage* marriage) {
    std::string letters = " - ";
    if (person.detail->baptismState == ORDSTATE_DONE) letters += 'B';
    if (person.detail->endowmentState == ORDSTATE_DONE) letters += 'E';
    if (person.detail->sealingToParentsState == ORDSTATE_DONE) letters += 'P';
    if (marriage && DLLISMARSEALED(marriage->mrin, STORE_MARR) > 0) letters += 'S';
    if (marriage && DLLISCHILDORDDONE(marriage->mrin, STORE_MARR) > 0) letters += 'C';
    return letters;
}

}  // namespace marrowfen
