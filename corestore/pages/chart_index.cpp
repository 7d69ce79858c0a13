/*
 * Gives each entry its name key as it is added, so that sorting needs no further reads. Sort after
 * the last addition and before reading entries by number.
 */
#include "corestore/pages/chart_index.h"

#include <algorithm>

#include "corestore/shared/queries.h"

namespace korveld {

// A person who cannot be read gets no entry, so the count may be lower than the number of
// additions.
void PedigreeIndex::Add(const PedIndexRec& record) {
    if (const auto person = ReadIndividual(record.rin)) {
        entries_.push_back({NameKeyOf(*person), record});
    }
}

void PedigreeIndex::Sort() {
    std::ranges::stable_sort(entries_, {}, &Entry::key);
}

const PedIndexRec* PedigreeIndex::At(int32_t n) const {
    return n >= 0 && n < Count() ? &entries_[n].record : nullptr;
}

}  // namespace korveld
