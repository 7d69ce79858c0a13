#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gedcom/shared/event_tags.h"

namespace trelox {

struct ValidDate {
    // What goes into the exchange record: the text itself or, when that is too long for the
    // field or not whole, what was understood of it in its short form.
    std::string text;
    // False when some of the text was passed over.
    bool whole = true;
};

// No value unless the text is empty, a date, or a status word that this kind of field may hold. A
// date may name the Gregorian calendar, which is left out of the text; one of another calendar is
// none.
std::optional<ValidDate> ValidateDateStatus(std::string_view text, DateKind kind);

}  // namespace trelox
