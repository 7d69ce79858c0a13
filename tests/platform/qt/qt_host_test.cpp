#include "platform/qt/qt_host.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMessageBox>
#include <QThread>

#include "platform/progress.h"
#include "platform/qt/progress_dialog.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/text_viewer.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace platform {
namespace {

using namespace test;

class QtHostTest : public MachineTest {
protected:
    QtHostTest() { Show(window); }

    QMainWindow window;
    QtHost realHost;
};

TEST_F(QtHostTest, KeysGiveTheAnswersOfAMessageBox) {
    const struct {
        Buttons buttons;
        bool defaultsToNo;
        const char* key;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, true, "Return", Answer::Ok},
        {Buttons::Ok, false, "Esc", Answer::Ok},
        {Buttons::OkCancel, false, "Return", Answer::Ok},
        {Buttons::OkCancel, true, "Return", Answer::Cancel},
        {Buttons::YesNo, false, "Return", Answer::Yes},
        {Buttons::YesNo, true, "Return", Answer::No},
        {Buttons::YesNo, false, "Esc", Answer::No},
        {Buttons::YesNoCancel, true, "Return", Answer::No},
        {Buttons::YesNoCancel, false, "Esc", Answer::Cancel},
    };
    for (const auto& c : cases) {
        const Message message{"<b>Ann</b>", "", Icon::Question, c.buttons, c.defaultsToNo};
        Drive([&] { EXPECT_EQ(CurrentHost().Show(message), c.answer) << &c - cases; },
              [&](QMessageBox& box) {
                  EXPECT_EQ(box.textFormat(), Qt::PlainText);
                  Press(c.key);
              });
    }
}

// A window manager cuts a caption that the title bar has no room for, and a box that can be
// resized gets a frame to drag and a maximize button.
TEST_F(QtHostTest, AMessageBoxIsFixedAndWideEnoughForItsCaption) {
    const Message message{"Ok?", "Insert disk with file: GEDCOM Import", Icon::Warning};
    Drive([&] { CurrentHost().Show(message); },
          [](QMessageBox& box) {
              QFont bold = box.font();
              bold.setBold(true);
              const QFontMetrics caption(bold);
              const int titleBarButtons = 6 * caption.height();
              EXPECT_GE(box.width(),
                        caption.horizontalAdvance(box.windowTitle()) + titleBarButtons);
              EXPECT_EQ(box.minimumSize(), box.maximumSize());
              Press("Return");
          });
}

TEST_F(QtHostTest, WorkThatNeverReportsShowsNoProgressDialog) {
    const auto display = realHost.OpenProgress({.labels = {"Records:"}});
    QThread::msleep(500);
    display->Refresh({"7"});
    EXPECT_FALSE(window.findChild<ProgressDialog*>());
}

TEST_F(QtHostTest, ALingeringProgressDialogHoldsNothingUp) {
    Progress({.labels = {"Records:"}, .lingers = true}).SetCount(0, 7);
    Settle();
    const auto* dialog = window.findChild<ProgressDialog*>();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(QtHostTest, LongWorkBlocksTheWindowAndCanBeAskedToStop) {
    Progress progress({.labels = {"Records:"}, .cancellable = true});
    while (!window.findChild<ProgressDialog*>()) progress.SetCount(0, 7);
    auto* dialog = window.findChild<ProgressDialog*>();
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_FALSE(progress.CancelPressed());

    Press("Esc");
    EXPECT_TRUE(progress.CancelPressed());
    EXPECT_FALSE(progress.CancelPressed());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(QtHostTest, TheViewerShowsStoredTextAndPathsAndOutlivesTheFile) {
    WriteFile(PathOf("list.lst"), "File: /home/Łucja\r\nRen\xE9\x65\r\n");
    CurrentHost().ShowTextFile(PathOf("list.lst"));
    RemoveFile(PathOf("list.lst"));
    window.activateWindow();  // As a dialog does when it closes.
    Settle();

    ASSERT_TRUE(qobject_cast<TextViewer*>(QApplication::activeWindow()));
    Click(Button(*QApplication::activeWindow(), "Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "File: /home/Łucja\nRenée\n");

    Drive([&] { CurrentHost().ShowTextFile(PathOf("list.lst")); },
          [](QMessageBox& box) {
              EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("list.lst"));
              Press("Return");
          });
}

TEST_F(QtHostTest, ASecondInstanceOnlyTellsTheFirst) {
    int starts = 0;
    {
        SingleInstance first;
        QObject::connect(&first, &SingleInstance::StartedAgain, [&] { ++starts; });
        ASSERT_TRUE(first.Claim());
        EXPECT_FALSE(SingleInstance().Claim());
        Settle();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(SingleInstance().Claim());
}

}  // namespace
}  // namespace platform
