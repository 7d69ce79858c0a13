// Texts that more than one report puts together.
#pragma once

#include <string>

#include "app/model/family.h"
#include "app/model/options.h"

namespace marrowfen {

// What follows the names of a report that may have its RINs suppressed.
inline int NameSuffixOf(const AppOptions& options, bool suppressRins) {
    return suppressRins ? APPEND_NOTHING : options.AppendVal;
}

// The birth, or the christening when the birth has no date; likewise death and burial. The person
// is loaded in full.
const CEvent& BeginningOf(const CIndividual& person);
const CEvent& EndOf(const CIndividual& person);

std::string PageLabel(int page);

}  // namespace marrowfen
