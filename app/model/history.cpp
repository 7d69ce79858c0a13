/*
 * Changes the back stack in bulk: Append and Pop work at the newest end, DropThrough at the
 * oldest.
 */
#include "app/model/history.h"

#include <algorithm>

#include "corestore/korveld/records.h"

namespace marrowfen {

void NavigationHistory::Append(const std::vector<int32_t>& path) {
    rins_.insert(rins_.end(), path.begin(), path.end());
}

int32_t NavigationHistory::Pop() {
    while (!rins_.empty()) {
        const int32_t rin = rins_.back();
        rins_.pop_back();
        if (DLLGETRIN(rin, FILE_INDIV, NAV_EXACT) > 0) return rin;
    }
    return 0;
}

void NavigationHistory::DropThrough(int32_t rin) {
    const auto entry = std::ranges::find(rins_, rin);
    // From 4, 7, 9, dropping through 7 leaves 9.
    if (entry != rins_.end()) rins_.erase(rins_.begin(), entry + 1);
}

}  // namespace marrowfen
