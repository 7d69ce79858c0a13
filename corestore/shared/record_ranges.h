// The live records of a range, in its order. Both ends belong to a range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corestore/korveld/values.h"

namespace korveld {

// Of the alphabetical index, from 1. There is no position 0, and a range that starts there is
// empty.
struct NamePositions {
    int32_t first = 1;
    int32_t last = MAX_RECORD_NUMBER;
};

// An end key that closes with "~" takes in every name that begins with the rest of it.
NamePositions PositionsOfNames(const std::string& startKey, std::string endKey);

std::vector<int32_t> IndividualsByRin(int32_t first = 1, int32_t last = MAX_RECORD_NUMBER);
// Empty also when the index cannot be built.
std::vector<int32_t> IndividualsByName(NamePositions positions = {});
std::vector<int32_t> AllMarriages();

}  // namespace korveld
