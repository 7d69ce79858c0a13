/*
 * Holds a run of neighbouring records, in order of position, and finds them through DLLGETRIN,
 * where 0 means that there is none. Each fill starts from one record and grows in one direction,
 * then in the other if there is still room. In name order a position is a place in the index;
 * otherwise it is the record's number. SetOrder leaves the window empty, so a fill must follow.
 */
#include "app/search/browse_window.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/search/name_lookup.h"

namespace marrowfen {
namespace {

using Line = BrowseWindow::Line;

std::optional<int> IndexOf(const std::vector<Line>& lines, int32_t Line::*field, int32_t value) {
    const auto found = std::ranges::find(lines, value, field);
    if (found == lines.end()) return std::nullopt;
    return static_cast<int>(found - lines.begin());
}

}  // namespace

int32_t PositionRange::Clamp(int64_t position) const {
    return static_cast<int32_t>(std::clamp<int64_t>(position, first, last));
}

PositionRange RangeOf(BrowseOrder order) {
    const auto kind = static_cast<int16_t>(order);
    const int32_t first = DLLGETRIN(1, kind, NAV_FIRST);
    // Asking again for an index that could not be built would repeat the complaint.
    if (first == 0) return {};
    // The last position is never below the first, even if the second search finds nothing, because
    // Clamp needs its bounds in order.
    return {first, std::max(first, DLLGETRIN(std::numeric_limits<int32_t>::max(), kind, NAV_LAST))};
}

void BrowseWindow::FillFrom(int32_t position) {
    StartAt(position, NAV_FIRST);
    Append();
    // Adds lines only when the records ran out below, so near the end the window starts before the
    // position asked for.
    Prepend();
}

void BrowseWindow::FillEndingAt(int32_t position) {
    StartAt(position, NAV_LAST);
    Prepend();
    Append();
}

void BrowseWindow::FillAround(int32_t position) {
    FillFrom(position - kLines / 2);
}

void BrowseWindow::Refill() {
    FillFrom(lines_.empty() ? 0 : lines_.front().position);
}

int BrowseWindow::Scroll(int lines) {
    if (lines_.empty()) return 0;
    const bool down = lines > 0;
    int32_t edge = (down ? lines_.back() : lines_.front()).position;
    int moved = 0;
    // Counts records, not positions: from 7, with only 9 and 12 after it, a scroll by 3 moves 2.
    for (; moved < std::abs(lines); ++moved) {
        const int32_t next = Find(edge, down ? NAV_NEXT : NAV_PREV);
        if (next == 0) break;
        edge = next;
    }
    if (moved == 0) return 0;
    down ? FillEndingAt(edge) : FillFrom(edge);
    return down ? moved : -moved;
}

void BrowseWindow::SetOrder(BrowseOrder order) {
    order_ = order;
    range_ = RangeOf(order);
    lines_.clear();
}

std::optional<int> BrowseWindow::LineAt(int32_t position) const {
    return IndexOf(lines_, &Line::position, position);
}

std::optional<int> BrowseWindow::LineOf(int32_t number) const {
    return IndexOf(lines_, &Line::number, number);
}

int32_t BrowseWindow::PositionOf(int32_t number) const {
    return order_ == BrowseOrder::Name ? AlphaPositionOf(number) : Find(number, NAV_EXACT);
}

int32_t BrowseWindow::Find(int32_t position, int16_t mode) const {
    return DLLGETRIN(position, static_cast<int16_t>(order_), mode);
}

Line BrowseWindow::Read(int32_t position) const {
    if (order_ != BrowseOrder::Name) return {position, position};
    const std::optional<AlphaRecord> entry = ReadAlphaEntry(position);
    // An entry that cannot be read keeps its line, with number 0, so the walk can go on from its
    // position.
    return {position, entry ? entry->rin : 0};
}

void BrowseWindow::StartAt(int32_t position, int16_t mode) {
    lines_.clear();
    // Read again for each fill, as records may have come or gone since the last.
    range_ = RangeOf(order_);
    if (range_.Empty()) return;
    // If the position itself has no record, the mode decides on which side the nearest one is
    // sought.
    if (const int32_t found = Find(range_.Clamp(position), mode)) lines_.push_back(Read(found));
}

void BrowseWindow::Append() {
    while (lines_.size() < kLines && !AtEnd()) {
        const int32_t next = Find(lines_.back().position, NAV_NEXT);
        if (next == 0) return;
        lines_.push_back(Read(next));
    }
}

void BrowseWindow::Prepend() {
    while (lines_.size() < kLines && !AtStart()) {
        const int32_t previous = Find(lines_.front().position, NAV_PREV);
        if (previous == 0) return;
        // Goes in at the front to keep the positions ascending, which Scroll and the search after
        // a deletion rely on.
        lines_.insert(lines_.begin(), Read(previous));
    }
}

}  // namespace marrowfen
