/*
 * Tracks the current field of a record form and decides when its edits are checked. Focus changes
 * reach OnFocusChanged, which makes an entered field current at once and checks the others shortly
 * after; commands check first and act only if that succeeds. current_ stays set when the focus
 * goes to a button, so ditto and Expand Place still know their field. SetCurrentField uses the
 * button passed to WatchFields, so that call must come first.
 */
#include "app/editors/record_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTimer>

#include "app/editors/checked_edits.h"
#include "app/editors/expand_place_dlg.h"
#include "app/model/workspace.h"

namespace marrowfen {
namespace {

bool IsField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QRadioButton*>(widget);
}

}  // namespace

RecordDlg::RecordDlg(Workspace& workspace, int helpContext, QWidget* parent, const QWidget* covers)
    : EditorDlg(helpContext, parent), workspace_(workspace), covers_(covers) {}

// Destroying the window can still move the focus.
RecordDlg::~RecordDlg() {
    // QObject would cut this connection only in its own destructor, after the members used by the
    // handler are gone.
    qApp->disconnect(this);
}

void RecordDlg::WatchFields(QPushButton* expandPlaceButton) {
    expandPlaceButton_ = expandPlaceButton;
    connect(expandPlaceButton, &QPushButton::clicked, this, [this] {
        if (CheckFieldExit()) OnExpandPlace();
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focus) { OnFocusChanged(focus); });
    SetCurrentField(nullptr);
}

void RecordDlg::OnFocusChanged(QWidget* focus) {
    // The signal covers the whole application, so other windows are filtered out. A null focus
    // fails IsField, which keeps focus->window() from being reached.
    if (focus == current_ || !IsField(focus) || focus->window() != this) return;
    SetCurrentField(focus);
    // A message must wait until the click or key that moves the focus has been dealt with.
    QTimer::singleShot(0, this, [this] {
        // current_ is read when the timer fires, so after two quick moves the field entered last
        // is spared. A dialog closed meanwhile checks nothing.
        if (isVisible()) CheckFieldsExcept(current_);
    });
}

void RecordDlg::SetCurrentField(QWidget* field) {
    current_ = field;
    expandPlaceButton_->setEnabled(qobject_cast<PlaceEdit*>(field) != nullptr);
}

bool RecordDlg::CheckFieldExit() {
    return CheckFieldsExcept(nullptr);
}

bool RecordDlg::CheckFieldsExcept(const QWidget* spared) {
    // A call that arrives during a running check answers false, so its command stops and no second
    // round begins.
    if (checking_) return false;
    const QScopedValueRollback guard(checking_, true);
    for (CheckedEdit* field : findChildren<CheckedEdit*>()) {
        if (field == spared || field->Check(workspace_.options.VerifyNew)) continue;
        // The first field that fails becomes current and ends the round; the rest wait for the
        // next check.
        SetCurrentField(field);
        StartAt(*field);
        return false;
    }
    return true;
}

bool RecordDlg::LeaveFields() {
    if (!CheckFieldExit()) return false;
    // A mnemonic or F1 gives its command and leaves the focus where it was.
    if (focusWidget() != current_) SetCurrentField(nullptr);
    return true;
}

void RecordDlg::ReturnToField() {
    if (current_) current_->setFocus();
}

void RecordDlg::OnDitto(DittoCommand command) {
    if (!current_ || !CheckFieldExit()) return;
    // focusNextChild() below moves on from the widget that has the focus, so the focus must be
    // back on the field first.
    ReturnToField();
    DittoField(command);
    focusNextChild();
}

void RecordDlg::ExpandPlace(PlaceEdit& place, const char* caption, std::optional<CEvent> last) {
    CExpandPlaceDlg dialog(caption, place.Parts(), std::move(last), HelpContext(), this);
    if (dialog.Run() && dialog.Parts() != place.Parts()) {
        place.Show(dialog.Parts());
        // Setting a line edit's text from code clears its modified flag, so the flag is raised
        // after Show. Unchanged parts leave the field untouched.
        place.setModified(true);
    }
    ReturnToField();
}

void RecordDlg::ShowHelp() {
    EditorDlg::ShowHelp();
    LeaveFields();
}

void RecordDlg::showEvent(QShowEvent* event) {
    EditorDlg::showEvent(event);
    // Spontaneous show events come from the window system, as on restoring a minimized window, and
    // must not move the dialog again.
    if (!covers_ || event->spontaneous()) return;
    // Both values are screen coordinates. With the widget's bottom at 700 and the frame's at 640,
    // the dialog moves down by 60; if it already reaches 700, it stays.
    const int shortfall =
        covers_->mapToGlobal(covers_->rect().bottomLeft()).y() - frameGeometry().bottom();
    if (shortfall > 0) move(x(), y() + shortfall);
}

}  // namespace marrowfen
