#include "app/widgets/dialog.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

#include "app/widgets/program_style.h"
#include "platform/qt/alt_letters.h"
#include "platform/qt/front_window.h"
#include "platform/qt/help.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

bool IsBehind(const QWidget* window, const QWidget& dialog) {
    for (const QWidget* owner = dialog.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == window) return true;
    }
    return false;
}

bool GrowsBothWays(const QWidget& widget) {
    const QSizePolicy policy = widget.sizePolicy();
    return policy.horizontalPolicy() & QSizePolicy::ExpandFlag &&
           policy.verticalPolicy() & QSizePolicy::ExpandFlag &&
           widget.maximumWidth() > widget.minimumWidth() &&
           widget.maximumHeight() > widget.minimumHeight();
}

// A list or a text shows more of itself in a larger window; fields and buttons do not, and
// neither does a list of a fixed width.
bool GainsFromRoom(const QWidget& dialog) {
    const auto areas = dialog.findChildren<QAbstractScrollArea*>();
    return std::ranges::any_of(areas, [&](const QWidget* area) {
        return area->isVisibleTo(&dialog) && GrowsBothWays(*area);
    });
}

// A label no taller than its line cuts off the marks over capitals. It is given room for them
// above and below its line.
void GiveRoomForMarks(QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) continue;
        const int above = RiseOfMarks(label->font());
        if (above <= 0) continue;
        const int line = std::max(label->sizeHint().height(), label->fontMetrics().height());
        label->setMinimumHeight(std::max(label->minimumHeight(), line + 2 * above));
    }
}

}  // namespace

Dialog::Dialog(int helpContext, QWidget* parent)
    : QDialog(parent ? parent : platform::FrontWindow()), helpContext_(helpContext) {
    // It blocks the windows behind it, but not a text viewer.
    if (parentWidget()) setWindowModality(Qt::WindowModal);
    new QShortcut(Qt::Key_F1, this, this, &Dialog::ShowHelp);
    platform::ReturnKeyboardWhenDone(*this);
    platform::KeepAltLettersOutOfFields();
    // Qt lets a click activate a window that a window-modal dialog blocks, and every key is lost.
    connect(
        qApp, &QGuiApplication::focusWindowChanged, this,
        [this] {
            if (QApplication::activeModalWidget() == this &&
                IsBehind(QApplication::activeWindow(), *this))
                activateWindow();
        },
        Qt::QueuedConnection);
}

void Dialog::ConnectButtons() {
    auto* help = findChild<QPushButton*>("helpButton");
    if (auto* box = findChild<QDialogButtonBox*>()) {
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept, Qt::UniqueConnection);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::UniqueConnection);
        if (!help) help = box->button(QDialogButtonBox::Help);
    }
    if (!help) return;
    help->setText(text::kHelpButton);
    connect(help, &QPushButton::clicked, this, &Dialog::ShowHelp);
}

// A window of a fixed size has no edge to drag and cannot be maximized. It still follows its form
// when a group is hidden or shown.
void Dialog::showEvent(QShowEvent* event) {
    GiveRoomForMarks(*this);
    if (layout() && !GainsFromRoom(*this)) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Before the window manager first sees the window, which is next.
        layout()->activate();
    }
    QDialog::showEvent(event);
}

void Dialog::ShowHelp() {
    platform::ShowHelp(helpContext_);
}

}  // namespace marrowfen
