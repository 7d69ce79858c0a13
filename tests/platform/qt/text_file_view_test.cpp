/*
 * Works the text viewer as a user would, with keys, the mouse and the find and print dialogs, and
 * judges it mostly by what lands on the clipboard and where the scroll bars stand. The fixture
 * opens a file of 1000 lines, and the tests position the cursor themselves before they select.
 * Messages go to the test host, whose hook records which window was in front at that moment. The
 * last test opens a second viewer on a line of several megabytes, where the work for each step
 * must stay small.
 */
#include "platform/qt/text_file_view.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QPicture>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "platform/qt/front_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_viewer.h"
#include "platform/text.h"
#include "tests/platform/qt/long_line.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace platform {
namespace {

using namespace test;

class TextViewerTest : public MachineTest {
protected:
    TextViewerTest() {
        // Four special lines come first and the numbering starts at 5, so "line N" is the Nth
        // line, at index N - 1. The final line break adds an empty line, 1001 in all.
        std::string text = "alpha beta\r\ngamma\r\n\tdelta\r\nRen\xE9\x65\r\n";
        for (int number = 5; number <= 1000; ++number) text += Format("line %d\r\n", number);
        WriteFile(PathOf("list.lst"), text);
        viewer.emplace(PathOf("list.lst"));
        Show(*viewer);
    }

    TextFileView& View() { return Child<TextFileView>(*viewer, "textView"); }

    static QString Copied(const QString& keys) {
        // The clipboard is emptied first, so a copy that does nothing gives an empty text and not
        // that of the case before. Ctrl+Home starts each case from the top.
        QApplication::clipboard()->clear();
        Press("Ctrl+Home " + keys + " Ctrl+C");
        return QApplication::clipboard()->text();
    }

    // Filled in the constructor, as the file must be written before the viewer opens it.
    std::optional<TextViewer> viewer;
};

TEST_F(TextViewerTest, KeysMoveAndSelectAsInAnEditor) {
    ASSERT_TRUE(viewer->IsOpen());
    EXPECT_EQ(FocusName(), "textView");
    // A line break counts as one step to the right, and a word step to the left crosses it: from
    // the end of gamma, two steps reach the start of beta. Going down from the end of a line stays
    // within shorter ones. At the top, Left and Up select nothing, and Ctrl+C then copies nothing.
    const struct {
        const char* keys;
        const char* copied;
    } cases[] = {
        {"Shift+End", "alpha beta"},
        {"Down Shift+Down Shift+End", "gamma\n\tdelta"},
        {"Ctrl+Right Shift+Ctrl+Right", "beta"},
        {"End Shift+Right Shift+Right", "\ng"},
        {"Down End Shift+Ctrl+Left Shift+Ctrl+Left", "beta\ngamma"},
        {"End Down Down Down Shift+Left Shift+Left", "\xC3\xA9\x65"},
        {"Down Down Right Shift+Home", "\t"},
        {"Ctrl+End Shift+Up", "line 1000\n"},
        {"Shift+Left Shift+Up", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Copied(c.keys), QString::fromUtf8(c.copied)) << c.keys;

    const QString all = Copied("Ctrl+A");
    EXPECT_TRUE(all.startsWith("alpha beta\ngamma\n\tdelta\nRenée\nline 5\n"));
    EXPECT_TRUE(all.endsWith("\nline 1000\n"));
    EXPECT_EQ(all.count('\n'), 1000);
    Press("Tab");
    EXPECT_EQ(FocusName(), "copyButton");
}

TEST_F(TextViewerTest, FindGoesOnAfterTheSelectionAndRoundFromTheTop) {
    const auto selectedLine = [] {
        Press("Shift+End Ctrl+C");
        return QApplication::clipboard()->text();
    };
    Drive([] { Press("Ctrl+F"); }, [](QInputDialog&) { Type("LINE 7\n"); });
    EXPECT_EQ(selectedLine(), "line 7");
    Press("F3");
    EXPECT_EQ(selectedLine(), "line 70");
    // Nothing follows the end of the file, so the search goes round to the first match, at index
    // 6.
    Press("Ctrl+End F3");
    EXPECT_EQ(selectedLine(), "line 7");
    EXPECT_EQ(View().verticalScrollBar()->value(), 6);

    // Over the main window, the message would take the viewer behind it.
    QWidget* over = nullptr;
    // The window is noted while the message is being shown, since afterwards FrontWindow() is null
    // again.
    host.onMessage = [&](const Message&) { over = FrontWindow(); };
    Drive([] { Press("Alt+F"); },
          [](QInputDialog& dialog) {
              EXPECT_EQ(dialog.textValue(), "LINE 7");
              Type("nowhere\n");
          });
    EXPECT_THAT(host.TakeTexts(), testing::ElementsAre("Cannot find \"nowhere\""));
    EXPECT_EQ(over, &*viewer);
    EXPECT_EQ(FrontWindow(), nullptr);
    // A search that finds nothing leaves the selection where it was.
    EXPECT_EQ(selectedLine(), "line 7");
}

// Over the main window, what printing tells would take the viewer behind it too.
TEST_F(TextViewerTest, WhatPrintingTellsStandsOverTheViewer) {
    QWidget* over = nullptr;
    host.onMessage = [&](const Message&) { over = FrontWindow(); };
    Drive([] { Press("Ctrl+P"); },
          [this](QPrintDialog& dialog) {
              // The dialog's own field of the file's name, which it gives the printer as it closes.
              for (auto* field : dialog.findChildren<QLineEdit*>()) {
                  if (field->text().endsWith(".pdf")) {
                      // The folder "none" does not exist, so the file cannot be written and
                      // printing has something to tell.
                      field->setText(QString::fromStdString(PathOf("none/x.pdf")));
                  }
              }
              dialog.accept();
          });
    EXPECT_THAT(host.TakeTexts(), testing::ElementsAre(testing::StartsWith("Unable to write")));
    EXPECT_EQ(over, &*viewer);
}

TEST_F(TextViewerTest, TheViewFollowsTheCursor) {
    QScrollBar& bar = *View().verticalScrollBar();
    // With 20 lines to a page, the bar ends at 1001 - 20 = 981.
    EXPECT_EQ(bar.maximum(), 1001 - bar.pageStep());
    Press("PgDown");
    EXPECT_EQ(bar.value(), bar.pageStep());
    Press("Ctrl+End");
    EXPECT_EQ(bar.value(), bar.maximum());
    Press("Ctrl+Home Up");
    EXPECT_EQ(bar.value(), 0);
    // With 20 lines in view, 20 steps reach index 20, just below the last visible index 19, so the
    // view moves by a single line.
    for (int line = 0; line < bar.pageStep(); ++line) Press("Down");
    EXPECT_EQ(bar.value(), 1);
}

TEST_F(TextViewerTest, TheMouseSelectsAndCopyTakesTheSelectionElseAll) {
    QWidget& area = *View().viewport();
    const int height = area.fontMetrics().height();
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(1, height / 2));
    // The drag ends in the second row, far to the right of gamma; the selection stops at the end
    // of that line.
    QTest::mouseMove(&area, QPoint(area.width() - 1, height * 3 / 2 + 4));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(area.width() - 1, height * 3 / 2 + 4));
    Click(Button(*viewer, "Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha beta\ngamma");

    // The point lies just after the b of beta, so the double click must take the whole word.
    DoubleClick(area, QPoint(area.fontMetrics().horizontalAdvance("alpha b") + 4, height / 2));
    Click(Button(*viewer, "Copy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "beta");

    // A plain click drops the selection, and the button then copies the whole file, unlike Ctrl+C
    // in the view.
    Click(area, QPoint(1, 1));
    Click(Button(*viewer, "Copy"));
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 1000);
}

// Laying out all of a line of a few megabytes would take seconds and hundreds of megabytes on every
// key; only the part in view may be.
TEST_F(TextViewerTest, ALongLineIsShownOnlyWhereItIsInView) {
    const std::string line = LongUtf8Line();
    WriteFile(PathOf("long.txt"), "first\r\n" + line + "\r\nlast\r\n");
    TextViewer longViewer(PathOf("long.txt"));
    Show(longViewer);
    TextFileView& view = Child<TextFileView>(longViewer, "textView");
    // A QPicture records the painting commands, so its size in bytes grows with the text that is
    // laid out, even where that would fall outside the view.
    const auto drawn = [&] {
        QPicture picture;
        view.viewport()->render(&picture);
        return picture.size();
    };
    const auto selected = [] {
        QApplication::clipboard()->clear();
        Press("Ctrl+C");
        return QApplication::clipboard()->text();
    };
    constexpr uint kMostDrawn = 200'000;
    EXPECT_LT(drawn(), kMostDrawn);

    Press("Down End Shift+Ctrl+Left");
    EXPECT_EQ(selected(), "finale");
    // The line ends where the scroll bar does, though it has fewer characters than bytes.
    const QScrollBar& bar = *view.horizontalScrollBar();
    EXPECT_GT(bar.value(), 0);
    // Less than a page remains to the right, so the end of the line is in view.
    EXPECT_LT(bar.maximum() - bar.value(), bar.pageStep());
    EXPECT_LT(drawn(), kMostDrawn);
    // A click far along the line is where the line stands in view.
    QWidget& area = *view.viewport();
    const int row = area.fontMetrics().height() * 3 / 2 + 4;
    Click(area, QPoint(area.width() / 2, row));
    Press("Shift+End");
    EXPECT_TRUE(selected().endsWith(" Dvořák €5, finale")) << selected().size();
    // A character is at least a pixel wide, so a click resolved to a place out of view would
    // select more than this.
    EXPECT_LT(selected().size(), area.width());
    // The clicked place stays the fixed end, so the selection turns over and now runs back to the
    // line's start, well over half of it.
    Press("Shift+Home");
    const QString start = selected();
    EXPECT_TRUE(start.size() > std::ssize(line) / 2 &&
                QString::fromStdString(line).startsWith(start));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);

    // Across where one part of the search ends and the next begins.
    Drive([] { Press("Ctrl+F"); },
          [](QInputDialog& dialog) {
              // The search ignores case and must match a character that takes two UTF-16 units.
              dialog.setTextValue(QString::fromUtf8("A\xF0\x9D\x84\x9E dvoř"));
              dialog.accept();
          });
    EXPECT_EQ(selected(), QString::fromUtf8("a\xF0\x9D\x84\x9E Dvoř"));
    Press("End Shift+Home");
    EXPECT_TRUE(selected() == QString::fromStdString(line));

    // Past the four-byte character that the first megabyte ends in.
    Press("Home");
    for (int word = 0; word < 3; ++word) Press("Ctrl+Right");
    Press("Shift+Ctrl+Right");
    EXPECT_EQ(selected(), QString::fromUtf8("Dvořák €"));

    // A drag held out past the side goes on along the line.
    Press("Home");
    // The pointer is held 20 pixels past the right edge and does not move again, so further
    // scrolling must come from the view itself while qWaitFor() runs the event loop.
    const QPoint beyond(area.width() + 20, row);
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(area.width() / 2, row));
    QTest::mouseMove(&area, beyond);
    const int reached = bar.value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() > reached + area.width(); }));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, beyond);
    EXPECT_GT(selected().size(), area.width() / area.fontMetrics().horizontalAdvance('a'));
}

}  // namespace
}  // namespace platform
