/*
 * Follows a paged document through its ways out: to a PDF file, to a printer, through the print
 * dialog, and onto the preview. A small document that numbers its pages stands in for a report, so
 * the text of the resulting PDF tells which pages were printed and in what order. The dialogs are
 * run by Drive, which takes one function that opens a dialog and one that acts inside it. The
 * paper and output file live in the printer that CurrentPrinter returns, which outlasts a single
 * dialog, so the fixture sets both before each test.
 */
#include "platform/qt/print/printing.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <set>

#include "platform/file.h"
#include "platform/protection.h"
#include "platform/qt/print/page_context.h"
#include "platform/qt/print/pdf.h"
#include "platform/qt/print/preview_view.h"
#include "platform/qt/print/preview_window.h"
#include "platform/qt/print/print_loop.h"
#include "platform/qt/print/print_setup_dialog.h"
#include "platform/qt/text_viewer.h"
#include "tests/qt_support/drive.h"
#include "tests/reports/support/font_metrics.h"
#include "tests/reports/support/pdf_text.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// Has a page for every thousand units of the page's height, unless told otherwise.
struct NumberedPages : PagedDocument {
    std::string Title() const override { return "Numbers"; }
    // The division drops the remainder: Letter is 10500 units high and gives 10 pages, A4 is 11194
    // and gives 11. The page count thus shows which paper a layout was made for.
    int Paginate(DeviceContext& dc) override { return count.value_or(dc.PageSize().height / 1000); }
    void PrintPage(DeviceContext& dc, int page, Medium medium) override {
        if (medium == Medium::Preview) previewed.insert(page);
        // The name is given in a single-byte encoding, while PdfPages returns UTF-8, so "Zoë" in
        // the expectations also checks the conversion.
        dc.DrawText(0, 0, "Zo\xEB " + std::to_string(page));
    }

    // When set, replaces the count worked out from the paper.
    std::optional<int> count;
    // A set, so a page that is painted twice still counts once, and the expectations can list
    // pages in ascending order.
    std::set<int> previewed;
};

class PrintingTest : public MachineTest {
protected:
    PrintingTest() {
        // Leaves a file name behind as an earlier job would. The tests that expect Numbers.pdf
        // thereby show that the dialog names the file after the document and not after the last
        // job.
        CurrentPrinter().setOutputFileName(QString::fromStdString(PathOf("earlier.pdf")));
        CurrentPrinter().setPageLayout(Paper::Of(QPageSize::Letter).Layout());
    }

    NumberedPages document;
    const std::string path = PathOf("Numbers.pdf");
};

TEST_F(PrintingTest, TextIsDrawnAsWideAsItMeasuresAtEveryResolution) {
    // Ends in an H, whose upright stem puts the last ink close to the end of the measured width.
    const std::string text = "HAVE To Wilhelmina fifteen 1,234 jolly millions H";
    for (const Font font :
         {Font{Face::Arial, 105}, Font{Face::Arial, 142, 700}, Font{Face::TimesNewRoman, 112},
          Font{Face::TimesNewRoman, 150, 700, true}}) {
        // With a thousand units to the inch these are 60, 96 and 600 dots per inch, from a coarse
        // screen to a printer.
        for (const double dotsPerUnit : {0.06, 0.096, 0.6}) {
            QImage image(QSize(5000, 300) * dotsPerUnit, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(dotsPerUnit, dotsPerUnit);
            PageContext dc({5000, 300}, &painter);
            dc.SelectFont(font);
            dc.DrawText(0, 0, text);

            int inkEnd = 0;
            for (int y = 0; y < image.height(); ++y) {
                // Each row starts where the ink of the rows above ended, so inkEnd only grows and
                // finishes one past the rightmost dark pixel.
                for (int x = inkEnd; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 230) inkEnd = x + 1;
                }
            }
            // Allows a pixel and a half for rounding and smoothing, plus 12 units for the gap
            // beside the last letter: about 2.2 pixels at the coarsest scale and 8.7 at the
            // finest.
            EXPECT_NEAR(inkEnd, dc.TextWidth(text) * dotsPerUnit, 1.5 + 12 * dotsPerUnit);
            // And the tests of pages measure as the program does.
            EXPECT_EQ(dc.TextWidth(text), TextWidth(font, text));
            EXPECT_EQ(dc.LineHeight(), LineHeight(font));
        }
    }
}

TEST_F(PrintingTest, SmallPaperHoldsAFullPageScaledDown) {
    // Units are thousandths of an inch, less a quarter inch at each edge: Letter is 8.5 by 11
    // inches, which leaves 8 by 10.5.
    EXPECT_EQ(Paper::Of(QPageSize::Letter).PageSize(), (Size{8000, 10500}));
    EXPECT_EQ(Paper::Of(QPageSize::A4).PageSize(), (Size{7764, 11194}));

    const Paper small = Paper::Of(QPageSize::A5);
    // The A5 sheet has only about 5.3 inches between its margins, yet the page keeps 7750 units of
    // width, so it is drawn at roughly 0.69 of its size.
    EXPECT_EQ(small.PageSize().width, 7750);
    // At one dot per inch the mapped corner comes out in inches and can be compared with the
    // sheet, where the margin of a quarter inch must remain.
    const QPointF corner = small.PageToSheet(1).map(QPointF(7750, small.PageSize().height));
    EXPECT_NEAR(corner.x(), small.SheetInches().width() - 0.25, 0.01);
    EXPECT_NEAR(corner.y(), small.SheetInches().height() - 0.25, 0.01);
}

TEST_F(PrintingTest, AFailedOrCancelledFileLeavesTheOldOne) {
    WriteFile(path, "old");
    machine.FailAfter(1, SimulatedMachine::Fault::FromThenOn);
    // Failure and cancelling both return 0. The difference is in the messages: a failure names the
    // file, a cancelled job says nothing.
    EXPECT_EQ(PrintToPdf(document, path), 0);
    EXPECT_TRUE(machine.StopFailing());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Unable to write the file\n" + path)));

    host.cancelAfterPolls = 3;
    EXPECT_EQ(PrintToPdf(document, path), 0);
    EXPECT_THAT(host.TakeTexts(), ElementsAre());
    // Still the old text after both attempts, so the file is not touched until the new one is
    // complete.
    EXPECT_EQ(ReadFile(path), "old");

    // A link at the draft's name leads nowhere.
    host.cancelAfterPolls = -1;
    const std::string victim = PathOf("victim");
    WriteFile(victim, "mine");
    // The draft is written beside the target under the name with ".new" added. If writing followed
    // the link, the file it points to would lose its text.
    std::filesystem::create_symlink(victim, path + ".new");
    EXPECT_GT(PrintToPdf(document, path), 0);
    EXPECT_EQ(ReadFile(victim), "mine");
    EXPECT_THAT(ReadFile(path), testing::StartsWith("%PDF"));
}

TEST_F(PrintingTest, APrinterGetsThePagesOrItsFailureIsReported) {
    QPrinter printer;
    const Paper paper = Paper::Of(QPageSize::Letter);
    printer.setOutputFileName(QString::fromStdString(path));
    // The pages are printed in the order of the list, here backwards.
    EXPECT_TRUE(SendToPrinter(document, paper, {2, 1}, printer));
    EXPECT_THAT(PdfPages(path), ElementsAre("Zoë 2", "Zoë 1"));

    // The folder does not exist, so the output cannot be opened. The caller gets false and the
    // user one message.
    printer.setOutputFileName(QString::fromStdString(PathOf("nowhere/x.pdf")));
    EXPECT_FALSE(SendToPrinter(document, paper, {1}, printer));
    EXPECT_THAT(host.TakeTexts(), ElementsAre("The print job could not be sent to the printer."));
}

TEST_F(PrintingTest, RangeOrderAndCopiesChooseThePages) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPrintRange(QPrinter::PageRange);
    // The range runs past the end of a document of three pages, and is cut to 2 and 3 instead of
    // giving pages that don't exist.
    printer.setFromTo(2, 9);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    EXPECT_THAT(ChosenPages(printer, 3), ElementsAre(2, 3, 2, 3));
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    // Uncollated, each page is repeated before the next one, and the reversed order starts with
    // page 3.
    EXPECT_THAT(ChosenPages(printer, 3), ElementsAre(3, 3, 2, 2));
}

TEST_F(PrintingTest, ThePrintDialogsRangeGoesToAFileNamedForTheDocument) {
    Drive([&] { Print(document, nullptr); }, Cancel);
    EXPECT_FALSE(FileExists(path));

    Drive([&] { Print(document, nullptr); },
          [](QPrintDialog& dialog) {
              Child<QRadioButton>(dialog, "printRange").click();
              // Letter gives the document 10 pages, so 9 to 99 leaves pages 9 and 10, and two
              // copies make four.
              Child<QSpinBox>(dialog, "from").setValue(9);
              Child<QSpinBox>(dialog, "to").setValue(99);
              Child<QSpinBox>(dialog, "copies").setValue(2);
              Click(Button(dialog, "Print"));
          });
    EXPECT_THAT(PdfPages(path),
                testing::UnorderedElementsAre("Zoë 9", "Zoë 10", "Zoë 9", "Zoë 10"));

    // Neither the range nor the copies hold for the next time.
    RemoveFile(path);
    Drive([&] { Print(document, nullptr); }, [](QPrintDialog& dialog) { dialog.accept(); });
    // The old file was removed, so these ten pages can only come from the second job: the full
    // range, once.
    EXPECT_EQ(PdfPages(path).size(), 10u);
}

TEST_F(PrintingTest, AProtectedFileIsRefusedBeforeAnyQuestionAndThePrintDialogStays) {
    WriteFile(PathOf("family.ini"), "kept");
    // The protection has to be in place before the dialog opens, and the object stays alive until
    // the end of the test.
    const ProtectedFolder database(scratch.Path(), {"family.ini"}, "one of the database's files");
    Drive([&] { Print(document, nullptr); },
          [&](QPrintDialog& dialog) {
              Child<QRadioButton>(dialog, "printRange").click();
              Child<QSpinBox>(dialog, "from").setValue(2);
              Child<QSpinBox>(dialog, "to").setValue(3);
              auto& fileName = Child<QLineEdit>(dialog, "filename");
              Fill(fileName, QString::fromStdString(PathOf("family.ini")));
              // Qt's question whether to replace it would be a dialog that this test fails on.
              Click(Button(dialog, "Print"));
              EXPECT_THAT(host.TakeTexts(),
                          ElementsAre(HasSubstr("family.ini\nis one of the database's files")));
              // The refusal must not close the dialog. The focus goes back to the file name with
              // its text selected, so the typing below replaces the name, and Enter prints with
              // the range chosen before.
              EXPECT_TRUE(dialog.isVisible());
              EXPECT_EQ(FocusName(), "filename");
              EXPECT_EQ(fileName.selectedText(), fileName.text());
              Type(QString::fromStdString(path) + "\n");
          });
    EXPECT_EQ(ReadFile(PathOf("family.ini")), "kept");
    EXPECT_THAT(PdfPages(path), ElementsAre("Zoë 2", "Zoë 3"));
}

TEST_F(PrintingTest, OtherPaperIsLaidOutAnew) {
    // Print Setup chooses the printer too: those of the machine, and a file.
    QStringList printers = QPrinterInfo::availablePrinterNames();
    printers.append("Print to File (PDF)");
    Drive([] { RunPrintSetup(nullptr); },
          [&](PrintSetupDialog& dialog) {
              auto& printerBox = Child<QComboBox>(dialog, "printerCombo");
              QStringList listed;
              for (int row = 0; row < printerBox.count(); ++row)
                  listed.append(printerBox.itemText(row));
              EXPECT_EQ(listed, printers);
              printerBox.setCurrentIndex(printerBox.count() - 1);
              // Switches to landscape and then leaves with Esc, which must discard the change: the
              // next check still finds portrait.
              Press("Alt+L Esc");
          });
    EXPECT_EQ(CurrentPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    Drive([] { RunPrintSetup(nullptr); },
          [](PrintSetupDialog& dialog) {
              EXPECT_EQ(TextOf(dialog, "sizeCombo"), "Letter / ANSI A");
              auto& sizes = Child<QComboBox>(dialog, "sizeCombo");
              sizes.setCurrentIndex(sizes.findText("A4", Qt::MatchStartsWith));
              // Goes to landscape and back before accepting, so both buttons are tried and A4
              // portrait remains.
              Press("Alt+L Alt+R Return");
          });
    EXPECT_EQ(CurrentPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Paginate(document, Paper(CurrentPrinter().pageLayout())), 11);
    Drive([] { RunPrintSetup(nullptr); }, [](PrintSetupDialog&) { Press("Alt+L Return"); });
    EXPECT_EQ(CurrentPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    // A4 on its side is only about 8.3 inches high, which would give 7 pages at full size. Ten
    // pages show that the landscape page is scaled down to keep a height of at least 10000 units.
    EXPECT_EQ(Paginate(document, Paper(CurrentPrinter().pageLayout())), 10);
    CurrentPrinter().setPageOrientation(QPageLayout::Portrait);

    bool twoPages = false;
    Drive([&] { Preview(document, twoPages, nullptr); },
          [](PreviewWindow& window) {
              EXPECT_EQ(TextOf(window, "countLabel"), "of 11");
              // The print dialog is opened from inside the preview, so one Drive runs within
              // another.
              Drive([] { Press("Alt+P"); },
                    [](QPrintDialog& dialog) {
                        dialog.accept();
                        // The paper changes after the preview counted 11 pages but before the job
                        // is laid out. Legal is 14 inches high, which leaves 13500 units and 13
                        // pages, so printing has to count anew.
                        CurrentPrinter().setPageSize(QPageSize(QPageSize::Legal));
                    });
          });
    EXPECT_EQ(PdfPages(path).size(), 13u);
}

TEST_F(PrintingTest, TheTextViewerPrintsEveryWordOnThePaperOfPrintSetup) {
    // The second e is written as an escape because a plain e is a hexadecimal digit and would be
    // read as part of the escape before it. The 200 letters without a space force a break inside a
    // word.
    std::string text = "Ren\xE9\x65\t" + std::string(200, 'x') + "\r\n";
    for (int word = 0; word < 40; ++word) text += "running ";
    for (int line = 1; line <= 120; ++line) text += "\r\nline " + std::to_string(line);
    WriteFile(PathOf("list.lst"), text);
    TextViewer viewer(PathOf("list.lst"));
    Show(viewer);
    // Letter would take three pages.
    CurrentPrinter().setPageSize(QPageSize(QPageSize::Legal));
    Drive([&] { Click(Button(viewer, "Print...")); },
          [](QPrintDialog& dialog) { dialog.accept(); });

    const std::vector<std::string> pages = PdfPages(PathOf("list.lst.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    // Both pages are joined before counting, so a word lost or repeated at a line or page break
    // changes a total.
    const QString printed = QString::fromStdString(pages[0] + pages[1]);
    EXPECT_TRUE(printed.startsWith("Renée"));
    EXPECT_EQ(printed.count('x'), 200);
    EXPECT_EQ(printed.count("running"), 40);
    EXPECT_EQ(printed.count("line "), 120);
}

TEST_F(PrintingTest, ThePreviewDrawsOnlyThePagesInView) {
    // More pages than 16 bits can number: cut to that size, 70001 would turn into 4465.
    document.count = 70001;
    const auto shownAfter = [&](const char* keys) {
        // Cleared before the keys, so the result holds just the pages drawn because of them.
        document.previewed.clear();
        Press(keys);
        return document.previewed;
    };
    bool twoPages = false;
    Drive([&] { Preview(document, twoPages, nullptr); },
          [&](PreviewWindow& window) {
              Settle();
              EXPECT_THAT(document.previewed, ElementsAre(1));
              EXPECT_FALSE(Button(window, "Prev Page").isEnabled());
              EXPECT_THAT(shownAfter("PgDown"), ElementsAre(2));
              EXPECT_THAT(shownAfter("Alt+T"), ElementsAre(2, 3));
              // With two pages in view, the next step moves on by two.
              EXPECT_THAT(shownAfter("Alt+N"), ElementsAre(4, 5));
              // The last page is shown alone, as no page follows it to fill the other half.
              EXPECT_THAT(shownAfter("End"), ElementsAre(70001));
              EXPECT_FALSE(Button(window, "Next Page").isEnabled());

              EXPECT_FALSE(Button(window, "Zoom Out").isEnabled());
              // A click on the page zooms in, which is what makes Zoom Out available.
              Click(*Child<PreviewView>(window, "view").viewport());
              EXPECT_TRUE(Button(window, "Zoom Out").isEnabled());

              Fill(Child(window, "pageBox"), "500");
              EXPECT_THAT(shownAfter("Return"), ElementsAre(500, 501));
              Press("Esc");
          });
    // Preview writes the choice of two pages back to the caller's variable, where a later preview
    // can find it.
    EXPECT_TRUE(twoPages);
    EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace test
