// What every page computation has: a list of pages, and a dialog that counts them.
//
//     RunUnder(CALCPEDPAGEDLGPROC, [&](platform::Progress& progress) { ... return pageCount; });
#pragma once

#include <cstdint>

#include "corestore/korveld/paginator.h"
#include "corestore/shared/boundary.h"
#include "corestore/shared/grow_array.h"
#include "platform/progress.h"

namespace korveld {

// The pages of a report, in order.
template <typename Page>
using ReportPageList = CGrowArray<Page>;

// What a computation has yet to do, first in first out.
template <typename Item>
using ReportWorkList = CGrowArray<Item>;

// Pages count from 1. Null when there is no such page.
template <typename Page>
Page* FindPage(ReportPageList<Page>& pages, int32_t number) {
    return number >= 1 && number <= pages.Count() ? &pages[number - 1] : nullptr;
}

inline void ShowPageCount(platform::Progress& paginator, int64_t count) {
    paginator.SetCount(0, count);
}

}  // namespace korveld
