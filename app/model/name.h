// The forms in which a person's name is shown, as stored text. Where the room is short, the given
// names and the title shrink to their initials, their first letter, or nothing; the surname is cut
// last, and where the width cuts it, it ends in an ellipsis.
#pragma once

#include <string>

#include "app/model/family.h"
#include "app/model/options.h"
#include "app/model/text_fit.h"

namespace marrowfen {

// The display name, "Mary Ann SMITH Dr-17". The suffix is an AppendVal, for those who do not use
// the one of the preferences.
std::string FormatIndividualName(const CIndividual& person, const AppOptions& options,
                                 const TextFit& fit = {});
std::string FormatIndividualName(const CIndividual& person, const AppOptions& options,
                                 const TextFit& fit, int suffix);

// The surname first, "SMITH, Mary Ann Dr", in at most 90 characters.
std::string ShortenName(const CIndividual& person, const AppOptions& options,
                        const TextFit& fit = {});

}  // namespace marrowfen
