#pragma once

#include <cstdint>
#include <vector>

#include "corestore/layout/book_records.h"

namespace marrowfen {

// A row of a book's index. It leaves out what it would only repeat from the row above.
struct IndexRow {
    int32_t rin;
    korveld::BookMention mention;
    uint32_t entryNumber;  // Of the entry that has the mention.
    bool showsName;
    bool showsNumber;
};

// At most `count` rows, from index entry `first` on.
std::vector<IndexRow> IndexRowsFrom(int32_t first, int count);

}  // namespace marrowfen
