#pragma once

#include <QFrame>

namespace marrowfen {

class LineList;

// A list that drops down below another control. Selecting another line closes it and chooses that
// line, and so does closing it in any way but Escape.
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
