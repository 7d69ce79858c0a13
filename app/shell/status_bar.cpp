/*
 * Builds a row of framed panes beside a plain message. SetPane fills the first two from outside,
 * while a LockKeys object drives the others through its signal.
 */
#include "app/shell/status_bar.h"

#include <QLabel>

#include "platform/qt/lock_keys.h"
#include "res/strings/shell.h"

namespace marrowfen {
namespace {

constexpr int kPaneWidthInDigits = 7;

}  // namespace

// The initializers run before the body, so the marriages and children stand to the left of the
// lock keys.
StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), marriages_(AddPane("marriagesPane")), children_(AddPane("childrenPane")) {
    addWidget(new QLabel(text::kReady));
    QLabel* caps = AddPane("capsLockPane");
    QLabel* num = AddPane("numLockPane");
    connect(new platform::LockKeys(this), &platform::LockKeys::Changed, this,
            [caps, num](bool capsLock, bool numLock) {
                caps->setText(capsLock ? text::kCapsLockPane : "");
                num->setText(numLock ? text::kNumLockPane : "");
            });
}

void StatusBar::SetPane(int pane, const QString& text) {
    (pane == 1 ? marriages_ : children_)->setText(text);
}

QLabel* StatusBar::AddPane(const char* name) {
    auto* pane = new QLabel;
    pane->setObjectName(name);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // Measured in the bar's font: digits 8 pixels wide give at least 56 pixels.
    pane->setMinimumWidth(fontMetrics().horizontalAdvance('0') * kPaneWidthInDigits);
    // The bar becomes the pane's parent here and so deletes it.
    addPermanentWidget(pane);
    return pane;
}

}  // namespace marrowfen
