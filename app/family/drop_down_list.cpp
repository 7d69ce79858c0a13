#include "app/family/drop_down_list.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/line_list.h"

namespace marrowfen {

DropDownList::DropDownList(QWidget* parent) : QFrame(parent, Qt::Popup), list_(new LineList(this)) {
    // A click on the button that opened the list closes it, and must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    // A dark edge sets it off from the list that it covers.
    setFrameStyle(Box | Plain);
    list_->setFrameShape(NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(list_);
    list_->setHeaderHidden(true);
    list_->installEventFilter(this);
    connect(list_, &LineList::clicked, this, &DropDownList::close);
    // Every line that is selected is chosen at once.
    connect(list_, &LineList::currentItemChanged, this, [this] {
        if (isVisible()) close();
    });
}

void DropDownList::OpenBelow(const QWidget& anchor) {
    lineAtOpening_ = list_->CurrentLine();
    setGeometry({anchor.mapToGlobal(QPoint(0, anchor.height())),
                 QSize(anchor.width(), sizeHint().height())});
    show();
    list_->setFocus();
}

bool DropDownList::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            list_->SetCurrentLine(std::max(list_->CurrentLine() - 1, 0));
            return true;
        case Qt::Key_Right:
            list_->SetCurrentLine(
                std::min(list_->CurrentLine() + 1, list_->topLevelItemCount() - 1));
            return true;
        case Qt::Key_Escape:
            list_->SetCurrentLine(lineAtOpening_);
            [[fallthrough]];
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            close();
            return true;
        default:
            return false;
    }
}

void DropDownList::hideEvent(QHideEvent*) {
    emit Closed(list_->CurrentLine());
}

}  // namespace marrowfen
