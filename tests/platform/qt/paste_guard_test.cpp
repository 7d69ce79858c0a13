#include "platform/qt/paste_guard.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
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

TEST_F(PasteGuardTest, AFieldsContextMenuIsMadeUnderTheBusyPointer) {
    for (QWidget* field : {static_cast<QWidget*>(&line_), notes_.viewport()}) {
        int questions = 0;
        QGuiApplication::clipboard()->setMimeData(new SilentClipboard(questions, host_));
        const QPoint corner(5, 5);
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, corner, field->mapToGlobal(corner));
        QCoreApplication::sendEvent(field, &opening);
        EXPECT_GT(questions, 0);
        test::Settle();
        EXPECT_EQ(host_.busyPointers, 0);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QApplication::activePopupWidget()->close();
    }
}

TEST_F(PasteGuardTest, AClipboardThatAnswersIsPasted) {
    QGuiApplication::clipboard()->setText(" Éva");
    line_.setFocus();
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
