#include "app/editors/editor_dlg.h"

#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>

#include "app/editors/text_edit_menu.h"

namespace marrowfen {
namespace {

struct DittoKey {
    QKeyCombination key;
    DittoCommand command;
};

constexpr DittoKey kDittoKeys[] = {
    {Qt::Key_F8, ID_DITTO_LAST},
    {Qt::CTRL | Qt::Key_D, ID_DITTO_LAST},
    {Qt::SHIFT | Qt::Key_F8, ID_DITTO_FATHER},
    {Qt::CTRL | Qt::Key_F8, ID_DITTO_MOTHER},
    {Qt::ALT | Qt::Key_F8, ID_DITTO_OLDERSIBLING},
    {Qt::Key_F9, ID_DITTO_DOWN},
    {Qt::Key_F7, ID_DITTO_PRIMARY},
};

}  // namespace

EditorDlg::EditorDlg(int helpContext, QWidget* parent) : Dialog(helpContext, parent) {
    for (const DittoKey& ditto : kDittoKeys) {
        new QShortcut(ditto.key, this, this, [this, ditto] { RunDitto(ditto.command); });
    }
}

void EditorDlg::AddEditMenu(std::initializer_list<DittoItem> dittoItems) {
    auto* menu = new TextEditMenu([this] { return CurrentField(); }, this);
    menu->addSeparator();
    for (const DittoItem& item : dittoItems) {
        const DittoCommand command = item.command;
        // Most editors have no primary, so that item is left out where the others are greyed.
        const bool optional = command == ID_DITTO_PRIMARY;
        if (optional) menu->addSeparator();
        QAction* action = menu->addAction(item.text, this, [=, this] { RunDitto(command); });
        connect(menu, &QMenu::aboutToShow, this, [=, this] {
            const bool available = CanDitto(command);
            action->setVisible(available || !optional);
            action->setEnabled(available);
        });
    }

    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    bar->addMenu(menu);
    layout()->setMenuBar(bar);
    for (QLineEdit* field : findChildren<QLineEdit*>()) field->installEventFilter(this);
}

// A line edit drops its selection when the menu bar takes the focus, which would leave nothing to
// cut or copy. It keeps it for a popup.
bool EditorDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        return watched->event(&toPopup);
    }
    return Dialog::eventFilter(watched, event);
}

void EditorDlg::StartAt(QLineEdit& field) {
    field.setFocus();
    field.selectAll();
}

void EditorDlg::RunDitto(DittoCommand command) {
    if (CanDitto(command)) OnDitto(command);
}

}  // namespace marrowfen
