// The record store's reading calls in C++ terms. A record that is not live has no relatives and
// no notes, and a damaged chain reads as an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "corestore/korveld/values.h"

namespace korveld {

std::optional<IndivRecord> ReadIndividual(int32_t rin);
std::optional<MarrRecord> ReadMarriage(int32_t mrin);
bool IsLiveIndividual(int32_t rin);

// 'M' or 'F', and 0 for all the other letters, which mean that the sex is unknown.
constexpr char KnownSex(char letter) {
    return letter == 'M' || letter == 'F' ? letter : 0;
}

// "M", "F" or nothing.
inline std::string SexLetter(char letter) {
    return KnownSex(letter) ? std::string(1, letter) : "";
}

struct Couple {
    int32_t husband = 0;
    int32_t wife = 0;

    int32_t PartnerOf(int32_t rin) const { return husband == rin ? wife : husband; }
};

struct Parents {
    int32_t mrin = 0;
    int32_t father = 0;
    int32_t mother = 0;
};

Couple CoupleOf(int32_t mrin);
Parents ParentsOf(int32_t rin);
std::vector<int32_t> MarriagesOf(int32_t rin);
// Oldest first.
std::vector<int32_t> ChildrenOf(int32_t mrin);

// n is a RIN or, with headGiven, the first block of a chain.
std::string NotesOf(int32_t n, bool headGiven = false);
std::string TagNotesOf(int32_t n, const std::string& tag, bool headGiven = false);
std::vector<std::string> NoteTagsOf(int32_t n, bool headGiven = false);

}  // namespace korveld
