#include "gedcom/reading/date_validation.h"

#include "corestore/shared/dates.h"
#include "platform/text.h"

namespace trelox {

std::optional<ValidDate> ValidateDateStatus(std::string_view text, DateKind kind) {
    if (text.empty()) return ValidDate{};
    const std::optional<korveld::DateReading> reading = korveld::ReadDate(text, kind);
    if (!reading) return std::nullopt;
    if (reading->whole && text.size() < sizeof GedcomEvent::date)
        return ValidDate{std::string(text)};
    return ValidDate{platform::AsciiUpper(korveld::FormatDate(reading->date)), reading->whole};
}

}  // namespace trelox
