#include "app/pedigree/info_lines.h"

#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "res/strings/pedigree.h"

namespace marrowfen {

InfoLine BirthLineOf(const CIndividual& person, const TextFit& fit) {
    const CEvent& christening = person.Full().christening;
    if (!HasDate(person.detail->birth.date) && HasDate(christening.date)) {
        return {text::kChristeningLabel, FormatDatePlace(christening, fit)};
    }
    return {text::kBirthLabel, person.GetBirthText(fit)};
}

InfoLine DeathLineOf(const CIndividual& person, const TextFit& fit) {
    const CEvent& burial = person.Full().burial;
    if (!HasDate(person.detail->death.date) && HasDate(burial.date)) {
        return {text::kBurialLabel, FormatDatePlace(burial, fit)};
    }
    return {text::kDeathLabel, person.GetDeathText(fit)};
}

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
