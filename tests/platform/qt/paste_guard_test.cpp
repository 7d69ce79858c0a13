#include "platform/qt/paste_guard.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/qt_support/input.h"
#include "tests/support/scripted_host.h"

namespace platform {
namespace {

// A clipboard whose owner never answers: every question gets nothing, and each would cost the
// user a wait, which the pointer must show.
class SilentClipboard : public QMimeData {
public:
    SilentClipboard(int& questions, const test::ScriptedHost& host)
        : questions_(questions), host_(host) {}

    // QMimeData's own readers, such as text() and hasText(), end up in these three virtual
    // functions, so counting here catches those as well.
    QStringList formats() const override {
        Asked();
        return {};
    }
    bool hasFormat(const QString&) const override {
        Asked();
        return false;
    }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        Asked();
        return {};
    }

private:
    // Const because the overrides are. The count can still rise, since it lives in the test and is
    // only referred to.
    void Asked() const {
        ++questions_;
        EXPECT_GT(host_.busyPointers, 0) << "asked without the busy pointer";
    }

    int& questions_;
    const test::ScriptedHost& host_;
};

class PasteGuardTest : public testing::Test {
protected:
    PasteGuardTest() {
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(&line_);
        layout->addWidget(&notes_);
        layout->addWidget(&combo_);
        combo_.setEditable(true);
        combo_.setEditText("Ærø");
        line_.setText("Åsa");
        notes_.setPlainText("Öhman");
        test::Show(window_);
    }

    // The order of the members matters. The layout makes the fields children of window_, so they
    // must be destroyed before it, or it would delete members that it did not allocate. Members go
    // in reverse order, hence window_ stands above its fields.
    test::ScriptedHost host_;
    PasteGuard guard_;
    QWidget window_;
    QLineEdit line_;
    QPlainTextEdit notes_;
    QComboBox combo_;
};

TEST_F(PasteGuardTest, ASilentClipboardIsAskedOnceByEachPasteUnderTheBusyPointer) {
    for (QWidget* field : std::initializer_list<QWidget*>{&line_, &notes_, &combo_}) {
        for (const QString keys : {"Ctrl+V", "Shift+Ins"}) {
            // Each of the six rounds, three fields by two shortcuts, starts a new count with a new
            // clipboard, so a second question cannot hide behind an earlier round.
            int questions = 0;
            QGuiApplication::clipboard()->setMimeData(new SilentClipboard(questions, host_));
            field->setFocus();
            test::Press(keys);
            EXPECT_EQ(questions, 1)
                << field->metaObject()->className() << " " << keys.toStdString();
            EXPECT_EQ(host_.busyPointers, 0);
        }
    }
    EXPECT_EQ(line_.text(), "Åsa");
    EXPECT_EQ(notes_.toPlainText(), "Öhman");
    EXPECT_EQ(combo_.currentText(), "Ærø");
}

// The enabled items of the context menu that the field opens, without their mnemonics.
std::vector<std::string> ContextMenuOf(QWidget& field) {
    const QPoint corner(5, 5);
    QContextMenuEvent opening(QContextMenuEvent::Mouse, corner, field.mapToGlobal(corner));
    // The event is handled before sendEvent returns, and the menu is left open for the caller to
    // use and close. A menu that ran its own loop would block here.
    QCoreApplication::sendEvent(&field, &opening);
    std::vector<std::string> items;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return items;
    for (const QAction* item : menu->actions()) {
        if (item->isEnabled() && !item->isSeparator())
            items.push_back(item->text().remove('&').toStdString());
    }
    return items;
}

TEST_F(PasteGuardTest, AFieldsContextMenuAsksASilentClipboardOnceUnderTheBusyPointer) {
    QWidget* comboLine = combo_.lineEdit();
    // The events go to the widgets that receive them from a real mouse: the viewport of the text
    // edit and the line edit inside the combo box.
    for (QWidget* field : {static_cast<QWidget*>(&line_), notes_.viewport(), comboLine}) {
        int questions = 0;
        QGuiApplication::clipboard()->setMimeData(new SilentClipboard(questions, host_));
        EXPECT_THAT(ContextMenuOf(*field), testing::ElementsAre("Select All"));
        EXPECT_EQ(questions, 1) << field->metaObject()->className();
        EXPECT_EQ(host_.busyPointers, 0);
        QApplication::activePopupWidget()->close();
        test::Settle();
    }
    // The Edit menus of the editors ask the same one question.
    int questions = 0;
    QGuiApplication::clipboard()->setMimeData(new SilentClipboard(questions, host_));
    EXPECT_FALSE(ClipboardHoldsText());
    EXPECT_EQ(questions, 1);
}

TEST_F(PasteGuardTest, AFieldsContextMenuOffersWhatTheFieldCanDo) {
    QGuiApplication::clipboard()->setText("Ebbe");
    line_.setFocus();
    line_.selectAll();
    EXPECT_THAT(ContextMenuOf(line_),
                testing::ElementsAre("Cut", "Copy", "Paste", "Delete", "Select All"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The index counts disabled items and separators too, which ContextMenuOf leaves out: Paste is
    // third of the enabled items above but sixth in the menu.
    menu->actions()[5]->trigger();  // Paste
    test::Settle();
    EXPECT_EQ(line_.text(), "Ebbe");
    // The paste replaced the selection, so nothing is selected for Cut, Copy or Delete, but there
    // is now a step to undo.
    EXPECT_THAT(ContextMenuOf(line_), testing::ElementsAre("Undo", "Paste", "Select All"));
    QApplication::activePopupWidget()->close();

    // The clipboard still holds text, so it is the read-only state that takes Paste and Cut away.
    notes_.setReadOnly(true);
    notes_.selectAll();
    EXPECT_THAT(ContextMenuOf(*notes_.viewport()), testing::ElementsAre("Copy", "Select All"));
    QApplication::activePopupWidget()->close();
    test::Settle();
}

TEST_F(PasteGuardTest, AClipboardThatAnswersIsPasted) {
    QGuiApplication::clipboard()->setText(" Éva");
    line_.setFocus();
    // Moves to the end without selecting, so the paste is appended and "Åsa" stays.
    line_.end(false);
    test::Press("Ctrl+V");
    notes_.setFocus();
    notes_.moveCursor(QTextCursor::End);
    test::Press("Shift+Ins");
    EXPECT_EQ(line_.text(), "Åsa Éva");
    EXPECT_EQ(notes_.toPlainText(), "Öhman Éva");
}

}  // namespace
}  // namespace platform
