// Where a person stands in full on a chart. ISPEDDUP says what the two numbers mean on each.
#pragma once

#include <cstdint>

#include "corestore/korveld/chart_pages.h"

namespace korveld {

struct ChartMark {
    int32_t sheet = 0;
    int32_t place = 0;  // Never 0 in a mark that is set.

    int64_t Packed() const { return int64_t{sheet} << 32 | static_cast<uint32_t>(place); }
    bool operator==(const ChartMark&) const = default;
};

inline ChartMark ReadChartMark(int32_t rin) {
    const int64_t packed = ISPEDDUP(rin);
    return {static_cast<int32_t>(packed >> 32), static_cast<int32_t>(packed)};
}

}  // namespace korveld
