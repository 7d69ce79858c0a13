#pragma once

#include <initializer_list>

#include "app/editors/ditto.h"
#include "app/widgets/dialog.h"

class QLineEdit;

namespace marrowfen {

// A dialog that answers the ditto keys, and can have an Edit menu.
class EditorDlg : public Dialog {
    Q_OBJECT

protected:
    struct DittoItem {
        DittoCommand command;
        const char* text;
    };

    EditorDlg(int helpContext, QWidget* parent);

    // Undo and the clipboard commands, then these. Call it once the form is built.
    void AddEditMenu(std::initializer_list<DittoItem> dittoItems);
    // Gives the field the focus, with its text selected.
    static void StartAt(QLineEdit& field);

    // The field on which the Edit menu and the ditto commands act; null for none.
    virtual QWidget* CurrentField() const { return focusWidget(); }
    // Whether the command has a source.
    virtual bool CanDitto(DittoCommand command) const = 0;
    virtual void OnDitto(DittoCommand command) = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RunDitto(DittoCommand command);
};

}  // namespace marrowfen
