/*
 * Builds fixed-length sort keys from names. Both forms of NameKeyOf lay the parts out in fixed
 * columns and pass them to CloseUp, which squeezes out the padding; they differ in what becomes of
 * a name too long for its column.
 */
#include "corestore/shared/name_key.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

namespace korveld {

NameKey CloseUp(std::string_view text) {
    NameKey key;
    key.fill(' ');
    size_t length = 0;
    for (const char c : text.substr(0, key.size())) {
        // A blank at the very start is kept, so a person without a surname has a key that begins
        // with one blank and sorts before the letters.
        if (c != ' ' || length == 0 || key[length - 1] != ' ') {
            key[length++] = platform::AsciiUpper(c);
        }
    }
    return key;
}

NameKey NameKeyOf(std::string_view surname, std::string_view given, std::string_view secondGiven) {
    constexpr size_t kSecondGivenColumn = 2 * MAX_NAME_LENGTH;
    char columns[NAME_KEY_LENGTH];
    std::ranges::fill(columns, ' ');
    // A longer surname is cut here. One that fills its column runs into the given name with no
    // blank between.
    surname.copy(columns, MAX_NAME_LENGTH);
    given.copy(columns + MAX_NAME_LENGTH, MAX_NAME_LENGTH);
    secondGiven.copy(columns + kSecondGivenColumn, sizeof columns - kSecondGivenColumn);
    return CloseUp({columns, sizeof columns});
}

NameKey NameKeyOf(const IndivRecord& person, size_t lettersOfSecondName, size_t width) {
    using platform::FieldText;
    constexpr size_t kGivenColumn = MAX_NAME_LENGTH;
    constexpr size_t kSecondGivenColumn = 2 * MAX_NAME_LENGTH;
    std::string columns(NAME_KEY_LENGTH, ' ');
    const auto write = [&columns](size_t column, std::string_view name) {
        if (name.empty()) return;
        // A long surname may reach past its column. The given name then overwrites it from
        // kGivenColumn on, and whatever extends beyond the given name's end stays in the key.
        columns.resize(std::max(columns.size(), column + name.size()), ' ');
        columns.replace(column, name.size(), name);
    };
    write(0, FieldText(person.surname));
    write(kGivenColumn, FieldText(person.given[0]));
    write(kSecondGivenColumn, FieldText(person.given[1]).substr(0, lettersOfSecondName));
    // The cut comes before the closing up, so `width` counts columns and not letters of the key: 2
    // * MAX_NAME_LENGTH leaves out the second given name's column.
    columns.resize(width);
    return CloseUp(columns);
}

}  // namespace korveld
