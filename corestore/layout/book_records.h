// Finding one's way in the records of a book.
#pragma once

#include <cstdint>
#include <span>

#include "corestore/korveld/book_pages.h"

inline bool operator==(const BookItem& a, const BookItem& b) {
    return a.family == b.family && a.child == b.child && a.marriage == b.marriage;
}

namespace korveld {

// Of a BookNode or a BookChildRec.
template <typename Person>
std::span<BookFamilyRec> FamiliesIn(const Person& person) {
    return {person.families, static_cast<size_t>(person.familyCount)};
}

inline std::span<BookChildRec> ChildrenIn(const BookFamilyRec& family) {
    return {family.children, static_cast<size_t>(family.childCount)};
}

inline bool IsMetAgain(const BookNode& node) {
    return node.slot != node.rin;
}

// A spouse goes by the number and the generation of the partner.
struct BookMention {
    uint32_t number;
    int32_t generation;
    BookPageNumbers pages;
    bool isSpouse;
};

// The item must be one of the node's.
BookMention MentionOf(const BookNode& node, const BookItem& item);

}  // namespace korveld
