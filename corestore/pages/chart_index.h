#pragma once

#include <cstdint>
#include <vector>

#include "corestore/korveld/chart_pages.h"
#include "corestore/shared/name_key.h"

namespace korveld {

// The alphabetical index of a pedigree chart.
class PedigreeIndex {
public:
    void Add(const PedIndexRec& record);
    // Namesakes stay in the order in which they were added.
    void Sort();

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // Null when there is no such entry.
    const PedIndexRec* At(int32_t n) const;

private:
    struct Entry {
        NameKey key;
        PedIndexRec record;
    };

    std::vector<Entry> entries_;
};

}  // namespace korveld
