/*
 * Builds a sort key by copying names into fixed columns of a blank string, then closing up the
 * gaps.
 */
#include "corestore/pages/name_key.h"

#include <algorithm>

#include "corestore/korveld/records.h"
#include "platform/text.h"

namespace korveld {

std::string NameKeyOf(const IndivRecord& person, size_t lettersOfSecondName) {
    std::string key(NAME_KEY_LENGTH, ' ');
    platform::FieldText(person.surname).copy(&key[0], MAX_NAME_LENGTH);
    platform::FieldText(person.given[0]).copy(&key[MAX_NAME_LENGTH], MAX_NAME_LENGTH);
    platform::FieldText(person.given[1]).copy(&key[2 * MAX_NAME_LENGTH], lettersOfSecondName);
    const auto surplus =
        std::ranges::unique(key, [](char a, char b) { return a == ' ' && b == ' '; });
    // What unique leaves behind the kept part is unspecified; blanks restore it and keep the key
    // at NAME_KEY_LENGTH.
    std::ranges::fill(surplus, ' ');
    return platform::AsciiUpper(key);
}

}  // namespace korveld
