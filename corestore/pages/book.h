// A book from DETERMINE to RELEASE, and the two ways of gathering its entries.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "corestore/layout/book_params.h"
#include "corestore/pages/book_index.h"
#include "corestore/pages/paginator.h"

namespace korveld {

// Thrown when nodes and pages together pass the limit. The title is that of the user's message.
struct BookTooLarge {
    const char* title;
};

struct Book {
    struct Place {
        int32_t node;
        BookItem item;
    };

    // Does nothing in a book without an index.
    void AddToIndex(int32_t rin, uint32_t number, const Place& place);
    // The pages that index entries will take, and `pagesToCome`, count only in a book with an
    // index.
    void CheckSize(const char* title, int32_t pagesToCome = 0) const;
    BookDupRec DupRecOf(int32_t slot) const;

    const BookParams params;
    CGrowArray<BookNode> nodes;
    // What the nodes point to.
    std::deque<std::vector<BookFamilyRec>> familyRuns;
    std::deque<std::vector<BookChildRec>> childRuns;
    std::unordered_map<int32_t, Place> placeOfSlot;
    uint32_t nextIdNumber = 1;  // In the register.
    BookIndex index;
    ReportPageList<BookPage> pages;
};

inline constexpr char kAhnentafelTitle[] = "Ahnentafel Report";

void GatherAncestors(Book& book);
void GatherDescendants(Book& book);

}  // namespace korveld
