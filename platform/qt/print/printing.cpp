#include "platform/qt/print/printing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/file.h"
#include "platform/host.h"
#include "platform/qt/front_window.h"
#include "platform/qt/print/preview_window.h"
#include "platform/qt/print/print_loop.h"
#include "platform/qt/print/print_setup_dialog.h"
#include "platform/text.h"

namespace platform {
namespace {

std::unique_ptr<QPrinter> currentPrinter;

// The slot of Qt's print dialog that checks its fields, and asks whether to replace a file.
constexpr char kQtChecks[] = "_q_checkFields";
constexpr char kQtChecksSignature[] = "_q_checkFields()";

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat;
}

std::unique_ptr<QPrinter> DefaultPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (PrintsToFile(*printer)) {
        const bool usesLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        printer->setPageSize(QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4));
    }
    // A printer that cannot come so near the edge refuses, and keeps its own margins.
    printer->setPageMargins(Paper::UsualMargins(), QPageLayout::Point);
    return printer;
}

Paper CurrentPaper() {
    return Paper(CurrentPrinter().pageLayout());
}

// Beside the file that was printed last, or else at home.
void ProposeFileName(QPrinter& printer, const QString& title) {
    const QString last = printer.outputFileName();
    const QDir directory = last.isEmpty() ? QDir::home() : QFileInfo(last).dir();
    printer.setOutputFileName(directory.filePath(title + ".pdf"));
}

// Qt's dialog asks whether a file that is there may be replaced, and closes after Yes. A file that
// no output may replace is refused before that, and the dialog stays, with its choices, for
// another name. Qt's own checks follow when the name may be taken.
void RefuseProtectedFiles(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>("filename");
    const bool checks = dialog.metaObject()->indexOfMethod(kQtChecksSignature) >= 0;
    if (!buttons || !fileName || !checks) return;

    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        if (fileName->isEnabled() && !MayBeOutput(fileName->text().toStdString())) {
            fileName->setFocus();
            fileName->selectAll();
            return;
        }
        QMetaObject::invokeMethod(&dialog, kQtChecks);
    });
}

bool AskHowToPrint(const PagedDocument& document, int pageCount, QWidget* parent) {
    QPrinter& printer = CurrentPrinter();
    const QString title = QString::fromStdString(document.Title());
    printer.setDocName(title);
    // The dialog keeps these out of sight, so they must not linger from the last document.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    printer.setCopyCount(1);
    if (PrintsToFile(printer)) ProposeFileName(printer, title);

    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    RefuseProtectedFiles(dialog);
    ReturnKeyboardWhenDone(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void PrintAsAsked(PagedDocument& document, Size laidOutFor, int pageCount) {
    QPrinter& printer = CurrentPrinter();
    const Paper paper = CurrentPaper();
    if (paper.PageSize() != laidOutFor) pageCount = Paginate(document, paper);
    if (pageCount == 0) return;

    const std::vector<int> pages = ChosenPages(printer, pageCount);
    if (pages.empty()) {
        Warn(Format("None of the pages chosen exists. The last page is page %d.", pageCount));
    } else if (PrintsToFile(printer)) {
        WritePdf(document, paper, pages, printer.outputFileName().toStdString());
    } else {
        SendToPrinter(document, paper, pages, printer);
    }
}

}  // namespace

QPrinter& CurrentPrinter() {
    if (!currentPrinter) {
        currentPrinter = DefaultPrinter();
        // It must go before the application object does.
        qAddPostRoutine([] { currentPrinter.reset(); });
    }
    return *currentPrinter;
}

void RunPrintSetup(QWidget* parent) {
    PrintSetupDialog dialog(CurrentPrinter(), parent);
    dialog.exec();
}

void Print(PagedDocument& document, QWidget* parent) {
    const Paper paper = CurrentPaper();
    const int pageCount = Paginate(document, paper);
    if (pageCount > 0 && AskHowToPrint(document, pageCount, parent)) {
        PrintAsAsked(document, paper.PageSize(), pageCount);
    }
}

void Preview(PagedDocument& document, bool& twoPages, QWidget* parent) {
    const Paper paper = CurrentPaper();
    const int pageCount = Paginate(document, paper);
    if (pageCount == 0) return;

    PreviewWindow window(document, paper, pageCount, parent);
    window.SetTwoPages(twoPages);
    // The window closes before anything is printed, since other paper gives other pages.
    QObject::connect(&window, &PreviewWindow::PrintRequested, &window, [&] {
        if (AskHowToPrint(document, pageCount, &window)) window.accept();
    });
    const bool print = window.exec() == QDialog::Accepted;
    twoPages = window.ShowsTwoPages();
    if (print) PrintAsAsked(document, paper.PageSize(), pageCount);
}

}  // namespace platform
