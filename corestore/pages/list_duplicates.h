#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "corestore/shared/duplicate_rules.h"

namespace korveld {

struct DuplicateGroup {
    int32_t primary;
    std::vector<int32_t> duplicates;  // Never empty.
};

// Finds the groups in the order of the match index. Two people who are together in one group are
// not paired again in another.
void FindDuplicates(const DuplicateRules& rules,
                    const std::function<void(const DuplicateGroup&)>& take);

}  // namespace korveld
