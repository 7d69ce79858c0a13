// A place is typed as one text and stored as four parts.
#pragma once

#include <string>
#include <string_view>

#include "app/model/event.h"

namespace marrowfen {

// Splits at the commas. A part loses its leading blanks and whatever the names file could not
// hold, and a fifth part is dropped.
PlaceParts SplitPlace(std::string_view text);

// Empty parts before the last keep their commas, so that splitting puts each part back.
std::string JoinPlace(const PlaceParts& parts);

}  // namespace marrowfen
