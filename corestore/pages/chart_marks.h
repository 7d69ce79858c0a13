#pragma once

#include <cstdint>
#include <unordered_map>

#include "corestore/layout/chart_mark.h"

namespace korveld {

// The marks of the chart that was computed last.
class ChartMarks {
public:
    ChartMark Of(int32_t rin) const;
    // A person keeps the first mark: false when there was one.
    bool Place(int32_t rin, ChartMark mark) { return marks_.try_emplace(rin, mark).second; }
    void Replace(int32_t rin, ChartMark mark) { marks_[rin] = mark; }
    void Clear() { marks_ = {}; }

private:
    std::unordered_map<int32_t, ChartMark> marks_;
};

ChartMarks& CurrentChartMarks();

}  // namespace korveld
