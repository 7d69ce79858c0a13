#pragma once

#include <optional>

#include "app/editors/editor_dlg.h"
#include "app/model/event.h"

class QPushButton;

namespace marrowfen {

class CheckedEdit;
class PlaceEdit;
class Workspace;

// What the Individual and Marriage dialogs share. A field is checked when the user enters another
// one or gives a command. Going to a button or to another window checks nothing, so Cancel is
// always within reach.
class RecordDlg : public EditorDlg {
    Q_OBJECT

protected:
    // `covers`, unless null, is a widget of the window behind that the dialog is to reach down to.
    RecordDlg(Workspace& workspace, int helpContext, QWidget* parent, const QWidget* covers);
    ~RecordDlg() override;

    // Call once the form is built.
    void WatchFields(QPushButton* expandPlaceButton);
    // False when a field was found wanting; that one then has the focus.
    bool CheckFieldExit();
    // For a command that leaves no field current.
    bool LeaveFields();
    void ReturnToField();
    // Runs the Expand Place dialog. `last` is the same event of the record edited last, if any.
    void ExpandPlace(PlaceEdit& place, const char* caption, std::optional<CEvent> last);

    QWidget* CurrentField() const override { return current_; }
    // Fills the current field. The focus then moves on from it.
    virtual void DittoField(DittoCommand command) = 0;
    // Expands the current field, which is a place and has been checked.
    virtual void OnExpandPlace() = 0;

    void ShowHelp() override;
    void showEvent(QShowEvent* event) override;

    Workspace& workspace_;

private:
    void OnDitto(DittoCommand command) final;
    void OnFocusChanged(QWidget* focus);
    void SetCurrentField(QWidget* field);
    bool CheckFieldsExcept(const QWidget* spared);

    const QWidget* covers_;
    QPushButton* expandPlaceButton_ = nullptr;
    QWidget* current_ = nullptr;  // The field that had the focus last.
    bool checking_ = false;
};

}  // namespace marrowfen
