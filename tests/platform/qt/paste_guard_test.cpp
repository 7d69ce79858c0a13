#include "platform/qt/paste_guard.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/qt_support/input.h"

namespace platform {
namespace {

// A clipboard whose owner never answers: every question gets nothing, and each would cost the
// user a wait.
class SilentClipboard : public QMimeData {
public:
    explicit SilentClipboard(int& questions) : questions_(questions) {}

    QStringList formats() const override {
        ++questions_;
        return {};
    }
    bool hasFormat(const QString&) const override {
        ++questions_;
        return false;
    }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        ++questions_;
        return {};
    }

private:
    int& questions_;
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

    PasteGuard guard_;
    QWidget window_;
    QLineEdit line_;
    QPlainTextEdit notes_;
    QComboBox combo_;
};

TEST_F(PasteGuardTest, ASilentClipboardIsAskedOnceByEachPasteAndPastesNothing) {
    for (QWidget* field : std::initializer_list<QWidget*>{&line_, &notes_, &combo_}) {
        for (const QString keys : {"Ctrl+V", "Shift+Ins"}) {
            int questions = 0;
            QGuiApplication::clipboard()->setMimeData(new SilentClipboard(questions));
            field->setFocus();
            test::Press(keys);
            EXPECT_EQ(questions, 1)
                << field->metaObject()->className() << " " << keys.toStdString();
        }
    }
    EXPECT_EQ(line_.text(), "Åsa");
    EXPECT_EQ(notes_.toPlainText(), "Öhman");
    EXPECT_EQ(combo_.currentText(), "Ærø");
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
