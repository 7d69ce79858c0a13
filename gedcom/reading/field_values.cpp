#include "gedcom/reading/field_values.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gedcom/reading/date_validation.h"
#include "platform/text.h"

namespace trelox {
namespace {

using platform::Trim;

constexpr size_t kTempleCodeLength = 5;

// The store refuses a control character in a field: here each becomes a blank, and the line is
// listed as not taken whole.
template <size_t N>
bool Fill(char (&field)[N], std::string_view value, size_t maxLength = N - 1) {
    std::string text(value);
    const bool clean = !platform::BlankControls(text);
    if (!field[0]) platform::SetField(field, std::string_view(text).substr(0, maxLength));
    return clean &&
           (text.empty() || platform::EqualsIgnoringCase(text, platform::FieldText(field)));
}

// In a name, an underscore stands for a blank that does not separate two names.
template <size_t N>
bool FillName(char (&field)[N], std::string_view text) {
    std::string name(text);
    std::ranges::replace(name, '_', ' ');
    return Fill(field, name);
}

// Removes the text up to the next separator, and that separator, from `rest`.
std::string_view TakeUntil(char separator, std::string_view& rest) {
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

bool LooksLikeTempleCode(std::string_view word) {
    const bool usualLength =
        word.size() == 1 || word.size() == 2 || word.size() == kTempleCodeLength;
    return usualLength && std::ranges::all_of(word, [](unsigned char c) { return c >= '?'; });
}

template <size_t N>
bool FillDate(char (&field)[N], const std::optional<ValidDate>& date) {
    return date && Fill(field, date->text) && date->whole;
}

}  // namespace

bool TakeName(std::string_view value, GedcomIndivRecord& individual) {
    std::string_view givenNames = TakeUntil('/', value);
    const size_t close = value.rfind('/');
    bool whole = FillName(individual.surname, value.substr(0, close));
    // A suffix after the surname has no field to go to.
    whole &= close == std::string_view::npos || Trim(value.substr(close + 1)).empty();
    // Names are divided by blanks, however many there are of them. A tab is part of a name.
    for (auto& given : individual.given) {
        givenNames.remove_prefix(std::min(givenNames.find_first_not_of(' '), givenNames.size()));
        whole &= FillName(given, TakeUntil(' ', givenNames));
    }
    return whole && Trim(givenNames).empty();
}

bool TakeTitle(std::string_view value, GedcomIndivRecord& individual) {
    return FillName(individual.title, value);
}

bool TakeId(std::string_view value, GedcomIndivRecord& individual) {
    return Fill(individual.id, Trim(value));
}

bool TakeLetter(std::string_view value, std::string_view letters, char& field) {
    if (value.empty() || letters.find(value.front()) == std::string_view::npos) return false;
    if (!field) field = value.front();
    return field == value.front();
}

bool TakeDate(std::string_view value, DateKind kind, GedcomEvent& event) {
    return FillDate(event.date, ValidateDateStatus(Trim(value), kind));
}

bool TakePlace(std::string_view value, GedcomEvent& event) {
    if (HasPlace(event)) return false;
    bool whole = true;
    for (auto& part : event.place) whole &= Fill(part, Trim(TakeUntil(',', value)));
    return whole && value.find_first_not_of(", ") == std::string_view::npos;
}

bool TakeDate(std::string_view value, DateKind kind, GedcomOrdinance& ordinance) {
    value = Trim(value);
    const std::optional<ValidDate> unsplit = ValidateDateStatus(value, kind);
    const size_t blank = value.rfind(' ');
    const std::string_view lastWord = value.substr(blank + 1);
    if ((unsplit && unsplit->whole) || blank == std::string_view::npos ||
        !LooksLikeTempleCode(lastWord)) {
        return FillDate(ordinance.date, unsplit);
    }
    const std::optional<ValidDate> date = ValidateDateStatus(Trim(value.substr(0, blank)), kind);
    if (!date) return FillDate(ordinance.date, unsplit);
    // The temple of a date that is not taken is not taken either.
    return Fill(ordinance.date, date->text) && TakeTemple(lastWord, ordinance) && date->whole;
}

bool TakeTemple(std::string_view value, GedcomOrdinance& ordinance) {
    return Fill(ordinance.temple, Trim(value), kTempleCodeLength);
}

bool HasName(const GedcomIndivRecord& individual) {
    return individual.surname[0] || individual.given[0][0] || individual.given[1][0] ||
           individual.given[2][0];
}

}  // namespace trelox
