// The texts of the info box. The person is at Level::Full.
#pragma once

#include <string>

#include "app/model/family.h"

namespace marrowfen {

struct InfoLine {
    const char* label;
    std::string text;
};

// The christening or the burial stands in where only that has a date.
InfoLine BirthLineOf(const CIndividual& person, const TextFit& fit);
InfoLine DeathLineOf(const CIndividual& person, const TextFit& fit);
// The date and place of the marriage, and its number.
std::string MarriageLineOf(const CMarriage& marriage, const FamilySettings& settings,
                           const TextFit& fit);

// " - BEPSC", with a letter for each ordinance that is done. S and C, the sealing and the
// children's ordinances, are those of the marriage, if there is one.
std::string OrdinanceLettersOf(const CIndividual& person, const CMarriage* marriage);

}  // namespace marrowfen
