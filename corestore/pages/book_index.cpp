/*
 * Collects a book's index entries, sorts them by name and hands them out by position.
 */
#include "corestore/pages/book_index.h"

#include <algorithm>
#include <tuple>

#include "corestore/shared/queries.h"

namespace korveld {

void BookIndex::Add(const BookIndexRec& record, uint32_t number) {
    if (const auto person = ReadIndividual(record.rin)) {
        // The name key is kept with the entry, so sorting reads no records.
        entries_.push_back({NameKeyOf(*person), number, record});
    }
}

void BookIndex::Sort() {
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) {
        return std::tie(entry.nameKey, entry.record.rin, entry.number);
    });
}

const BookIndexRec* BookIndex::Find(int32_t n) const {
    return n >= 0 && n < Count() ? &entries_[n].record : nullptr;
}

}  // namespace korveld
