/*
 * Keeps a short window of records in step with a line view and a scroll bar. Keys, wheel and bar
 * change the window; Redraw then writes its lines and sets the bar. Select stores the record and
 * highlights it, and Pick does the same by line and also emits Picked. The view's signals are
 * blocked while code changes it, so that only the user's own choices come back through
 * itemSelectionChanged.
 */
#include "app/search/browse_list.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/widgets/line_list.h"

namespace marrowfen {

BrowseList::BrowseList(QWidget* parent)
    : QWidget(parent), view_(new LineList(this)), scrollBar_(new QScrollBar(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(scrollBar_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to this widget goes to the view, whose keys the event filter sees.
    setFocusProxy(view_);

    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);
    scrollBar_->setPageStep(BrowseWindow::kPage);

    connect(view_, &LineList::itemSelectionChanged, this, [this] {
        if (!view_->selectedItems().isEmpty()) Pick(view_->CurrentLine());
    });
    connect(view_, &LineList::doubleClicked, this, &BrowseList::DoubleClicked);
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &BrowseList::FollowScrollBar);
    connect(scrollBar_, &QScrollBar::sliderReleased, this, &BrowseList::UpdateScrollBar);
}

void BrowseList::Open(BrowseOrder order, int32_t number) {
    window_.SetOrder(order);
    window_.FillAround(window_.PositionOf(number));
    Redraw();
    Pick(window_.LineOf(number).value_or(0));
}

void BrowseList::GoTo(int64_t position) {
    const int32_t target = window_.Range().Clamp(position);
    // After a renaming, the lines in view may no longer be those that the positions hold.
    window_.Refill();
    if (!window_.LineAt(target)) window_.FillFrom(target);
    Redraw();
    const std::optional<int> line = window_.LineAt(target);
    // If the target's record is gone, no line has that position, and the 0 clears the highlight
    // without emitting Selected.
    Select(line ? window_.Lines()[*line].number : 0);
}

void BrowseList::Redraw() {
    std::vector<QStringList> lines;
    for (const BrowseWindow::Line& line : window_.Lines()) lines.push_back(makeLine_(line.number));
    const QSignalBlocker quiet(view_);
    view_->SetLines(lines);
    view_->SetCurrentLine(window_.LineOf(selected_).value_or(-1));
    UpdateScrollBar();
}

void BrowseList::RecordDeleted(int32_t number) {
    // The position must be noted before Refill drops the line. With lines at 4, 5 and 7 and 5
    // deleted, the search below finds 7; past the end, Pick falls back to the last line.
    const int32_t gap = window_.Lines()[window_.LineOf(number).value_or(0)].position;
    window_.Refill();
    Redraw();
    const auto& lines = window_.Lines();
    const auto follower = std::ranges::lower_bound(lines, gap, {}, &BrowseWindow::Line::position);
    Pick(static_cast<int>(follower - lines.begin()));
}

int32_t BrowseList::Highlighted() const {
    return window_.LineOf(selected_) ? selected_ : 0;
}

bool BrowseList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // In a type-ahead field, Home and End are left to move the text cursor.
        const bool movesCursor = watched != view_ && (key == Qt::Key_Home || key == Qt::Key_End);
        return !movesCursor && HandleKey(key);
    }
    if (event->type() == QEvent::Wheel && watched == view_->viewport()) {
        // The view holds only the window's lines, so the wheel has to move the scroll bar to reach
        // other records.
        QCoreApplication::sendEvent(scrollBar_, event);
        return true;
    }
    return false;
}

void BrowseList::Select(int32_t number) {
    selected_ = number;
    const QSignalBlocker quiet(view_);
    view_->SetCurrentLine(window_.LineOf(number).value_or(-1));
    if (number != 0) emit Selected(number);
}

void BrowseList::Pick(int line) {
    const auto& lines = window_.Lines();
    if (lines.empty()) return;
    // Clamping lets callers pass a line just outside the window, such as -1.
    Select(lines[std::clamp(line, 0, static_cast<int>(lines.size()) - 1)].number);
    emit Picked(selected_);
}

bool BrowseList::HandleKey(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            MoveSelection(key == Qt::Key_Up ? -1 : 1);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            MoveSelection(key == Qt::Key_PageUp ? -BrowseWindow::kPage : BrowseWindow::kPage);
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            GoTo(key == Qt::Key_Home ? window_.Range().first : window_.Range().last);
            // GoTo only selects, so this adds the Picked signal.
            Pick(view_->CurrentLine());
            return true;
        default:
            return false;
    }
}

void BrowseList::MoveSelection(int lines) {
    // A selection scrolled out of view is fetched back first, at the bottom when moving up and at
    // the top when moving down, to leave room for the move.
    if (selected_ != 0 && !window_.LineOf(selected_)) {
        const int32_t position = window_.PositionOf(selected_);
        lines < 0 ? window_.FillEndingAt(position) : window_.FillFrom(position);
    }
    // A page moves the window under the highlight, a single step only at the window's edge.
    int target = window_.LineOf(selected_).value_or(-1) + lines;
    if (std::abs(lines) > 1 || target < 0 || target >= BrowseWindow::kLines) {
        // Scroll tells how far the lines really moved. After a full page the highlight keeps its
        // line; if only 3 records were left, it moves down by the page less 3.
        target -= window_.Scroll(lines);
    }
    Redraw();
    Pick(target);
}

void BrowseList::FollowScrollBar() {
    // Steps count records, not numbers, so that they cross a run of deleted records at once.
    if (scrollBar_->isSliderDown()) {
        window_.FillFrom(scrollBar_->sliderPosition());
    } else {
        // Qt emits actionTriggered when the slider position has changed but the value has not, so
        // the difference is the step.
        window_.Scroll(scrollBar_->sliderPosition() - scrollBar_->value());
    }
    Redraw();
}

void BrowseList::UpdateScrollBar() {
    // During a drag the bar is left to the mouse; sliderReleased calls this again.
    if (scrollBar_->isSliderDown()) return;
    const PositionRange& range = window_.Range();
    const bool showsAll = window_.AtStart() && window_.AtEnd();
    scrollBar_->setRange(range.first, showsAll ? range.first : range.last - BrowseWindow::kPage);
    // Setting the value does not emit actionTriggered, so this does not lead back into
    // FollowScrollBar.
    scrollBar_->setValue(window_.AtEnd() ? scrollBar_->maximum() : window_.Lines()[0].position);
    scrollBar_->setEnabled(!showsAll);
}

}  // namespace marrowfen
