/*
 * Shows that long work is going on, and passes on the user's wish to cancel it. The work drives
 * DelayedProgress by calling Refresh, which stores the values and, once the delay is over, fills
 * the ProgressDialog and pumps events; that is also when a press of Cancel gets in. On
 * destruction, a display that lingers leaves a fresh dialog to the event loop.
 */
#include "platform/qt/progress_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "platform/qt/front_window.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kDelay(400);
constexpr std::chrono::milliseconds kLingering(1000);
constexpr int kValueWidthInCharacters = 48;

QLabel* NewPlainLabel(const std::string& text) {
    auto* label = new QLabel(FromUtf8(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

ProgressDialog::ProgressDialog(const ProgressLayout& layout, QWidget* parent)
    : QDialog(parent), cancellable_(layout.cancellable) {
    setWindowTitle(layout.title.empty() ? QApplication::applicationName() : FromUtf8(layout.title));
    setWindowRole("progress");  // Tells it from a message of the same title.
    setModal(true);

    auto* rows = new QFormLayout(this);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    const int valueWidth = fontMetrics().averageCharWidth() * kValueWidthInCharacters;
    if (!layout.message.empty()) rows->addRow(NewPlainLabel(layout.message));
    for (const std::string& label : layout.labels) {
        QLabel* value = values_.emplace_back(NewPlainLabel({}));
        // With a fixed width the window, which follows its rows, does not jump as values change.
        value->setFixedWidth(valueWidth);
        if (label.empty()) {
            rows->addRow(value);
        } else {
            rows->addRow(NewPlainLabel(label), value);
        }
    }

    auto* activity = new QProgressBar;
    // Equal limits make Qt show a busy bar, with no percentage.
    activity->setRange(0, 0);
    activity->setMinimumWidth(valueWidth);
    rows->addRow(activity);
    if (cancellable_) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::rejected, this, &ProgressDialog::reject);
        rows->addRow(buttons);
    }
}

// `values` needs an entry for each label, in the same order, or the loop reads past its end. Long
// values lose their middle, so both ends of a path stay in sight.
void ProgressDialog::ShowValues(const std::vector<std::string>& values) {
    for (size_t row = 0; row < values_.size(); ++row) {
        values_[row]->setText(fontMetrics().elidedText(FromUtf8(values[row]), Qt::ElideMiddle,
                                                       values_[row]->width()));
    }
}

void ProgressDialog::Linger() {
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* activity = findChild<QProgressBar*>();
    // A full range of one step ends the busy animation.
    activity->setRange(0, 1);
    activity->setValue(1);
    activity->setTextVisible(false);
    if (auto* buttons = findChild<QDialogButtonBox*>()) buttons->setEnabled(false);
    // Until control is back in the event loop, the window could not paint.
    QTimer::singleShot(0, this, [this] {
        show();
        QTimer::singleShot(kLingering, this, &QObject::deleteLater);
    });
}

DelayedProgress::DelayedProgress(ProgressLayout layout)
    : layout_(std::move(layout)), owner_(FrontWindow()), delay_(kDelay) {}

DelayedProgress::~DelayedProgress() {
    if (!layout_.lingers || !refreshed_) return;
    // A window stays modal for as long as it is shown, so a new one takes its place.
    dialog_.reset();
    FillDialog();
    // From here no one else owns the dialog: its timer deletes it.
    dialog_.release()->Linger();
}

// The delay runs from construction, and the first call never shows anything. With refreshes at
// 100, 300 and 450 ms, the third opens the dialog.
void DelayedProgress::Refresh(const std::vector<std::string>& values) {
    values_ = values;
    // Work that never reports gets a single refresh as it ends, which would only flash.
    if (!std::exchange(refreshed_, true) || !delay_.hasExpired()) return;
    FillDialog();
    dialog_->show();
    QApplication::processEvents();
}

void DelayedProgress::FillDialog() {
    // owner_ is null if that window has gone meanwhile, and the dialog then has no parent.
    if (!dialog_) dialog_ = std::make_unique<ProgressDialog>(layout_, owner_);
    dialog_->ShowValues(values_);
}

}  // namespace platform
