#pragma once

#include <QMenu>
#include <functional>

namespace marrowfen {

// Undo, Cut, Copy, Paste and Delete, for whichever text field is current.
class TextEditMenu : public QMenu {
    Q_OBJECT

public:
    // The items are greyed while currentField() gives null, or something other than a text field.
    TextEditMenu(std::function<QWidget*()> currentField, QWidget* parent);

private:
    void EnableItems();
    template <typename Command>
    QAction* AddItem(const char* text, Command command);

    std::function<QWidget*()> currentField_;
    QAction* undo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
};

}  // namespace marrowfen
