#pragma once

#include <QFrame>

namespace marrowfen {

class LineList;

// A list that drops down below another control. Closing it in any way but Escape chooses the line
// that is selected.
class DropDownList : public QFrame {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent);

    LineList& List() const { return *list_; }
    void OpenBelow(const QWidget& anchor);

signals:
    void Closed(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    LineList* list_;
    int lineAtOpening_ = 0;
};

}  // namespace marrowfen
