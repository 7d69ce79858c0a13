#pragma once

#include <QWidget>
#include <functional>

#include "app/search/browse_window.h"

class QScrollBar;

namespace marrowfen {

class LineList;

// Shows a BrowseWindow, with a scroll bar that stands for the whole database. The selection is a
// record, not a line: it outlasts being scrolled out of view.
class BrowseList : public QWidget {
    Q_OBJECT

public:
    using LineMaker = std::function<QStringList(int32_t number)>;

    // How many digits can be typed to go to a record.
    static constexpr int kNumberLength = 6;

    explicit BrowseList(QWidget* parent = nullptr);

    LineList& View() const { return *view_; }
    void SetLineMaker(LineMaker makeLine) { makeLine_ = std::move(makeLine); }
    // Lets the keys that the field has no use for, the vertical ones, move through the list.
    void TakeKeysFrom(QWidget* typeAhead) { typeAhead->installEventFilter(this); }

    BrowseOrder Order() const { return window_.Order(); }
    // Opens the list around that record, or else at its start.
    void Open(BrowseOrder order, int32_t number);
    // Brings the position into view, and selects it unless its record has been deleted.
    void GoTo(int64_t position);
    // Writes the lines anew, each in the place that it has.
    void Redraw();
    // Closes the gap that a deleted record has left, and selects its neighbour.
    void RecordDeleted(int32_t number);

    // The record of the highlighted line; 0 when there is none.
    int32_t Highlighted() const;

signals:
    void Selected(int32_t number);
    // Follows Selected, unless that came of going to a typed position.
    void Picked(int32_t number);
    void DoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Select(int32_t number);
    void Pick(int line);
    bool HandleKey(int key);
    void MoveSelection(int lines);
    void FollowScrollBar();
    void UpdateScrollBar();

    BrowseWindow window_;
    LineMaker makeLine_;
    int32_t selected_ = 0;
    LineList* view_;
    QScrollBar* scrollBar_;
};

}  // namespace marrowfen
