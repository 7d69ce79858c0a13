#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "corestore/korveld/records.h"

namespace marrowfen {

// The orders in which records can be browsed, as the record store names them. A position is a
// record number in the first two, and a place in the alphabetical index in the third.
enum class BrowseOrder : int16_t { Rin = FILE_INDIV, Mrin = FILE_MARR, Name = STORE_ALPHA };

// The first and last position of an order; both are 0 when it has no records.
struct PositionRange {
    int32_t first = 0;
    int32_t last = 0;

    bool Empty() const { return first == 0; }
    int32_t Clamp(int64_t position) const;
};

PositionRange RangeOf(BrowseOrder order);

// The few lines of a browse list that are in view. Only their records are ever read, so that a
// list of any length opens and moves at once.
class BrowseWindow {
public:
    static constexpr int kLines = 21;
    static constexpr int kPage = kLines - 1;

    struct Line {
        int32_t position;
        int32_t number;  // The RIN or MRIN.
    };

    // Each of these fills the window, reaching the other way when an end of the list is near.
    void FillFrom(int32_t position);
    void FillEndingAt(int32_t position);
    void FillAround(int32_t position);
    // Reads the same stretch again, after records have changed.
    void Refill();
    // Moves down the list, or up for a negative count. Returns how far it got.
    int Scroll(int lines);

    // Empties the window.
    void SetOrder(BrowseOrder order);
    BrowseOrder Order() const { return order_; }
    const PositionRange& Range() const { return range_; }
    const std::vector<Line>& Lines() const { return lines_; }
    bool AtStart() const { return lines_.empty() || lines_.front().position == range_.first; }
    bool AtEnd() const { return lines_.empty() || lines_.back().position == range_.last; }

    std::optional<int> LineAt(int32_t position) const;
    std::optional<int> LineOf(int32_t number) const;
    // Where the record stands in the order, in view or not; 0 when it is not there.
    int32_t PositionOf(int32_t number) const;

private:
    int32_t Find(int32_t position, int16_t mode) const;
    Line Read(int32_t position) const;
    void Append();
    void Prepend();
    void StartAt(int32_t position, int16_t mode);

    BrowseOrder order_ = BrowseOrder::Rin;
    PositionRange range_;
    std::vector<Line> lines_;
};

}  // namespace marrowfen
