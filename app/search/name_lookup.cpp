/*
 * Finds entries of the alphabetical index by name or by person. Both searches bring names into one
 * form with KeyOf, let the store look up the nearest key, and then read neighbouring entries,
 * because the index key alone cannot tell similar names apart.
 */
#include "app/search/name_lookup.h"

#include <string>

#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

using platform::FieldText;

// Typed and stored names must both pass through here to be comparable. "Smith,  John " becomes
// "SMITH JOHN": the comma turns into a blank, the blanks after it are dropped, and so is the one
// at the end.
std::string KeyOf(std::string_view name) {
    std::string key;
    for (const char typed : name) {
        const char c = typed == ',' ? ' ' : platform::AsciiUpper(typed);
        if (c != ' ' || !key.ends_with(' ')) key += c;
    }
    if (key.ends_with(' ')) key.pop_back();
    return key;
}

// The index sorts by the surname, the first given name and the initial of the second.
template <typename Record>
std::string IndexKeyOf(const Record& record) {
    std::string name(FieldText(record.surname));
    name.append(" ").append(FieldText(record.given[0]));
    name.append(" ").append(FieldText(record.given[1]).substr(0, 1));
    return KeyOf(name);
}

std::string FullKeyOf(const AlphaRecord& entry) {
    std::string name(FieldText(entry.surname));
    for (const auto& given : entry.given) name.append(" ").append(FieldText(given));
    return KeyOf(name.append(" ").append(FieldText(entry.title)));
}

// Store keys have a fixed length, so the text is padded with blanks or cut to fit.
int32_t LookUp(std::string key, int16_t mode) {
    key.resize(NAME_KEY_LENGTH, ' ');
    return DLLGETRIN(reinterpret_cast<intptr_t>(key.c_str()), STORE_NAMEKEY, mode);
}

}  // namespace

std::optional<AlphaRecord> ReadAlphaEntry(int32_t position) {
    AlphaRecord entry{};
    if (position < 1 || !DLLGETRECORD(position, STORE_ALPHA, &entry, 0, NAV_EXACT, 0)) {
        return std::nullopt;
    }
    return entry;
}

int32_t AlphaPositionOfName(std::string_view typed) {
    const std::string key = KeyOf(typed);
    int32_t found = LookUp(key, NAV_FIRST);
    int32_t before = found - 1;
    if (found == 0) before = found = LookUp(key, NAV_PREV);

    // A name typed beyond what the index sorts by falls just after its own entry.
    for (auto entry = ReadAlphaEntry(before); entry && key.starts_with(IndexKeyOf(*entry));
         entry = ReadAlphaEntry(--before)) {
        // For "Smith, John William" the index key is only "SMITH JOHN W", which sorts before the
        // typed key. Walking back over such entries finds the one whose full name begins with the
        // typed text, and the earliest match wins.
        if (FullKeyOf(*entry).starts_with(key)) found = before;
    }
    return found;
}

int32_t AlphaPositionOf(int32_t rin) {
    const std::optional<IndivRecord> person = korveld::ReadIndividual(rin);
    if (!person) return 0;
    const std::string key = IndexKeyOf(*person);
    const int32_t first = LookUp(key, NAV_FIRST);
    // Namesakes share a key, so only the RIN settles which entry is meant. A failed lookup gives
    // 0, which ReadAlphaEntry refuses, and the loop does not start.
    for (auto entry = ReadAlphaEntry(first); entry; entry = ReadAlphaEntry(entry->position + 1)) {
        if (entry->rin == rin) return entry->position;
    }
    return 0;
}

}  // namespace marrowfen
