#pragma once

#include <cstdint>
#include <vector>

#include "corestore/korveld/book_pages.h"
#include "corestore/shared/name_key.h"

namespace korveld {

// A book's index of names.
class BookIndex {
public:
    // Passes over someone who cannot be read.
    void Add(const BookIndexRec& record, uint32_t number);
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

    // By name, RIN and number; entries that are alike in these stay as they were added.
    void Sort();
    // Null when there is no such entry.
    const BookIndexRec* Find(int32_t n) const;

private:
    struct Entry {
        NameKey nameKey;
        uint32_t number;
        BookIndexRec record;
    };

    std::vector<Entry> entries_;
};

}  // namespace korveld
