/*
 * Collects record numbers by two routes. Individuals by RIN and marriages come from stepping
 * through the store's first and next calls; individuals by name come from reading the alphabetical
 * index position by position, between the ends that PositionsOfNames finds for two keys.
 */
#include "corestore/shared/record_ranges.h"

#include "corestore/korveld/records.h"

namespace korveld {
namespace {

constexpr char kHighestCharacter = '\xFF';

int32_t PositionOf(const std::string& key, int16_t mode) {
    return DLLGETRIN(reinterpret_cast<intptr_t>(key.c_str()), STORE_NAMEKEY, mode);
}

std::vector<int32_t> LiveRecords(int16_t file, int32_t first, int32_t last) {
    std::vector<int32_t> numbers;
    for (int32_t n = DLLGETRIN(first, file, NAV_FIRST); n != 0 && n <= last;
         n = DLLGETRIN(n, file, NAV_NEXT)) {
        numbers.push_back(n);
    }
    return numbers;
}

}  // namespace

NamePositions PositionsOfNames(const std::string& startKey, std::string endKey) {
    // Accented letters sort after the "~" itself.
    if (endKey.ends_with('~')) {
        endKey.pop_back();
        // "BERG~" becomes "BERG" filled up with 0xFF to the key length, so "BERGMAN" still falls
        // inside the range.
        endKey.resize(NAME_KEY_LENGTH, kHighestCharacter);
    }
    return {PositionOf(startKey, NAV_FIRST), PositionOf(endKey, NAV_LAST)};
}

std::vector<int32_t> IndividualsByRin(int32_t first, int32_t last) {
    return LiveRecords(FILE_INDIV, first, last);
}

std::vector<int32_t> IndividualsByName(NamePositions positions) {
    std::vector<int32_t> rins;
    AlphaRecord entry;
    for (int32_t position = positions.first; position <= positions.last; ++position) {
        // The default range ends at MAX_RECORD_NUMBER, so the first position that cannot be read
        // ends the walk.
        if (DLLGETRECORD(position, STORE_ALPHA, &entry, 0, NAV_EXACT, 0) != 1) break;
        rins.push_back(int32_t{entry.rin});
    }
    return rins;
}

std::vector<int32_t> AllMarriages() {
    return LiveRecords(FILE_MARR, 1, MAX_RECORD_NUMBER);
}

}  // namespace korveld
