// Keyboard and mouse for tests. Each call returns when the windows have dealt with the input.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractItemView;

// Lets failed expectations show their texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace test {

// Lets posted events, deferred deletions and zero timers run.
void Settle();
// Shows a window without blocking, and makes it the active one.
void Show(QWidget& window);

// Keys go to the active window, so shortcuts, mnemonics and tab order work as they do for a user.
// One key or several, as QKeySequence spells them: "Alt+F8", "Down Down Return", "Shift+Tab".
void Press(const QString& keys);
// \t is Tab and \n is Enter.
void Type(const QString& text);
// Puts the focus on the field and types over what it holds.
void Fill(QWidget& field, const QString& text);

// The test fails when the widget is hidden or disabled.
void Click(QWidget& widget);
void Click(QWidget& widget, QPoint where);
void DoubleClick(QWidget& widget, QPoint where);
void ClickRow(QAbstractItemView& list, int row);
void DoubleClickRow(QAbstractItemView& list, int row);

// The control of that name in the form. These two end the test when there is none.
template <typename Widget = QWidget>
Widget& Child(const QObject& parent, const char* name) {
    auto* child = parent.findChild<Widget*>(name);
    if (!child) throw std::runtime_error(std::string("No control named ") + name);
    return *child;
}
// The visible button, check box or radio button with that text, less its &.
QAbstractButton& Button(const QWidget& parent, const QString& text);

// The text of the named label, edit, button or combo box, in UTF-8.
std::string TextOf(const QObject& parent, const char* name);
// The text of each row, its columns joined by tabs.
std::vector<std::string> RowsOf(const QAbstractItemView& list);
// The name of the control that has the focus.
std::string FocusName();

}  // namespace test
