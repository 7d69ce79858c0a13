/*
 * Turns key names, text and points into Qt events and runs the event queue around them, so that a
 * caller finds the windows already changed. Press and Type come down to Strike, which looks up the
 * target window afresh for the press and for the release. Fill, Click and DoubleClick start from a
 * check that the widget takes input, and the row calls reduce a row to a point in the viewport.
 * The calls share no variables, just the active window and the focus that QApplication keeps, so a
 * window must be active before keys are sent.
 */
#include "tests/qt_support/input.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QTest>

namespace test {
namespace {

// The release may go to another window than the press, as it does on a real desktop.
void Strike(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const bool press : {true, false}) {
        Settle();
        QWidget* window = QApplication::activePopupWidget();
        if (!window) window = QApplication::activeWindow();
        if (!window) {
            // The press may have closed the last window, so a release without a target is dropped
            // and only a press without one fails.
            EXPECT_FALSE(press) << "No window is active to take a key";
            return;
        }
        QTest::simulateEvent(window->windowHandle(), press, key, modifiers, text, false);
    }
    Settle();
}

// A mnemonic shows its button pressed for a moment before it clicks it.
void AwaitAnimatedClick() {
    const QWidget* window = QApplication::activeWindow();
    if (!window) return;
    // Waiting runs events, and the click may delete the button; the QPointer then turns null and
    // ends the wait.
    for (const QPointer<QAbstractButton> button : window->findChildren<QAbstractButton*>()) {
        if (!button->isDown()) continue;
        while (button && button->isDown()) QTest::qWait(1);
        // Leaving here also keeps the loop off the remaining raw pointers, which those events may
        // have left dangling.
        return Settle();
    }
}

QString TextOfKey(QKeyCombination key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "\r";
        case Qt::Key_Tab:
            return "\t";
        case Qt::Key_Escape:
            return "\x1b";
        default:
            break;
    }
    // A display gives an Alt key its letter too, which a field would type.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    // Key codes up to this one are Latin-1 codes, so they convert straight to a letter: "A" gives
    // "a", "Alt+B" gives "b", and "Ctrl+A" gives no text.
    const bool printable = key.key() <= Qt::Key_ydiaeresis &&
                           (!modifiers || (modifiers & ~Qt::ShiftModifier) == Qt::AltModifier);
    if (!printable) return {};
    const QChar letter(key.key());
    return modifiers & Qt::ShiftModifier ? letter.toUpper() : letter.toLower();
}

bool TakesInput(const QWidget& widget) {
    const bool takesInput = widget.isVisible() && widget.isEnabled();
    EXPECT_TRUE(takesInput) << qPrintable(widget.objectName()) << " is hidden or disabled";
    return takesInput;
}

QPoint PointInRow(QAbstractItemView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    EXPECT_TRUE(index.isValid()) << "No row " << row;
    // visualRect depends on the scroll position, so the scrolling comes first; cutting to the
    // viewport keeps the centre of a wide cell on its visible part.
    list.scrollTo(index);
    return (list.visualRect(index) & list.viewport()->rect()).center();
}

}  // namespace

void Settle() {
    // An event often posts another.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::processEvents();
        // processEvents can leave objects passed to deleteLater() alive, so their deletion is sent
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    Settle();
}

void Press(const QString& keys) {
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        QKeyCombination key = QKeySequence(name)[0];
        ASSERT_NE(key.key(), Qt::Key_unknown) << qPrintable(name);
        // Qt has a key of its own for Shift+Tab, and that key moves the focus back.
        if (key == (Qt::SHIFT | Qt::Key_Tab)) key = Qt::SHIFT | Qt::Key_Backtab;
        Strike(key.key(), key.keyboardModifiers(), TextOfKey(key));
        if (key.keyboardModifiers() == Qt::AltModifier) AwaitAnimatedClick();
    }
}

void Type(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        if (character == '\t' || character == '\n') {
            Press(character == '\t' ? "Tab" : "Return");
        } else {
            // The key code is that of the capital while the text keeps its case: 'a' strikes Key_A
            // with the text "a".
            Strike(static_cast<int>(QChar::toUpper(character)), Qt::NoModifier,
                   QString::fromUcs4(&character, 1));
        }
    }
}

void Fill(QWidget& field, const QString& text) {
    if (!TakesInput(field)) return;
    field.setFocus(Qt::MouseFocusReason);
    Press("Ctrl+A Backspace");
    Type(text);
}

void Click(QWidget& widget) {
    // A stretched check box or radio button answers only where its mark and text are.
    constexpr int kOnTheMark = 8;
    const QPoint middle = widget.rect().center();
    const bool isButton = qobject_cast<QAbstractButton*>(&widget);
    Click(widget, isButton ? QPoint(kOnTheMark, middle.y()) : middle);
}

void Click(QWidget& widget, QPoint where) {
    if (!TakesInput(widget)) return;
    QTest::mouseClick(&widget, Qt::LeftButton, {}, where);
    Settle();
}

void DoubleClick(QWidget& widget, QPoint where) {
    Click(widget, where);
    QMouseEvent second(QEvent::MouseButtonDblClick, where, widget.mapToGlobal(where),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &second);
    Settle();
}

void ClickRow(QAbstractItemView& list, int row) {
    Click(*list.viewport(), PointInRow(list, row));
}

void DoubleClickRow(QAbstractItemView& list, int row) {
    DoubleClick(*list.viewport(), PointInRow(list, row));
}

QAbstractButton& Button(const QWidget& parent, const QString& text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&') == text) return *button;
    }
    throw std::runtime_error("No button reads " + text.toStdString());
}

std::string TextOf(const QObject& parent, const char* name) {
    const QWidget& control = Child(parent, name);
    // A property that the control lacks reads as an invalid QVariant, and the next is tried; an
    // empty text is valid and is returned as "".
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        const QVariant text = control.property(property);
        if (text.isValid()) return text.toString().toStdString();
    }
    throw std::runtime_error(std::string(name) + " has no text");
}

std::vector<std::string> RowsOf(const QAbstractItemView& list) {
    const QAbstractItemModel& model = *list.model();
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        rows.push_back(cells.join('\t').toStdString());
    }
    return rows;
}

std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "";
}

}  // namespace test
