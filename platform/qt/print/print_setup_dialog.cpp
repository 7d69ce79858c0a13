/*
 * Lets the user choose a printer or a PDF file, a paper size and an orientation. The printer
 * combo's data decides which sizes are listed, and a new choice there lists them again through
 * ListSizes. The QPrinter is only read until accept writes the choices to it, so cancelling leaves
 * it as it was. It is held by reference and must outlive the dialog.
 */
#include "platform/qt/print/print_setup_dialog.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/qt/help.h"
#include "platform/qt/print/paper.h"
#include "ui_print_setup.h"

namespace platform {
namespace {

constexpr char kPdfFile[] = "Print to File (PDF)";

// A file takes any paper; these are the usual ones.
constexpr QPageSize::PageSizeId kFileSizes[] = {
    QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid,
    QPageSize::A3,     QPageSize::A4,    QPageSize::A5,        QPageSize::B5,
};

// An empty name stands for the file. A printer that reports no sizes gets the same fixed list, so
// the combo is never left empty.
QList<QPageSize> SizesOf(const QString& printer) {
    if (!printer.isEmpty()) {
        const QList<QPageSize> sizes = QPrinterInfo::printerInfo(printer).supportedPageSizes();
        if (!sizes.isEmpty()) return sizes;
    }
    QList<QPageSize> sizes;
    for (const QPageSize::PageSizeId id : kFileSizes) sizes.append(QPageSize(id));
    return sizes;
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), ui_(std::make_unique<Ui::PrintSetup>()) {
    ui_->setupUi(this);
    QComboBox* printers = ui_->printerCombo;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers->addItem(name, name);
    // The empty data marks this entry, and ChosenPrinter returns it as an empty name. It comes
    // last, which the fallback below relies on.
    printers->addItem(kPdfFile, QString());
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    printers->setCurrentIndex(printers->findData(toFile ? QString() : printer.printerName()));
    // findData gives -1 when the printer's name is not among those available; the file entry is
    // then chosen.
    if (printers->currentIndex() < 0) printers->setCurrentIndex(printers->count() - 1);

    // Needs the printer chosen above, and runs before the connection below, so that filling the
    // combo does not list sizes for each passing selection.
    ListSizes();
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? ui_->landscapeRadio : ui_->portraitRadio)->setChecked(true);

    connect(printers, &QComboBox::currentIndexChanged, this, &PrintSetupDialog::ListSizes);
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->buttonBox, &QDialogButtonBox::helpRequested, this,
            [] { ShowHelp(kHelpPrinting); });
    ui_->buttonBox->button(QDialogButtonBox::Help)->setText("&Help");
    printers->setFocus();
}

PrintSetupDialog::~PrintSetupDialog() = default;

QString PrintSetupDialog::ChosenPrinter() const {
    return ui_->printerCombo->currentData().toString();
}

void PrintSetupDialog::ListSizes() {
    QComboBox* sizes = ui_->sizeCombo;
    // Read before the combo is cleared, so that the size survives a change of printer. On the
    // first call the combo is empty and the size comes from the printer.
    const QPageSize chosen = sizes->count() > 0 ? sizes->currentData().value<QPageSize>()
                                                : printer_.pageLayout().pageSize();
    sizes->clear();
    for (const QPageSize& size : SizesOf(ChosenPrinter())) {
        sizes->addItem(size.name(), QVariant::fromValue(size));
        // Compares dimensions, since printers may name the same paper differently. If nothing
        // matches, the combo keeps its first entry.
        if (size.isEquivalentTo(chosen)) sizes->setCurrentIndex(sizes->count() - 1);
    }
}

void PrintSetupDialog::accept() {
    const QString name = ChosenPrinter();
    // The output is chosen before the page settings, which Qt checks against the printer in use.
    // Setting a valid printer name also takes the output format back from PDF to native.
    if (name.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_.setPrinterName(name);
    }
    printer_.setPageSize(ui_->sizeCombo->currentData().value<QPageSize>());
    printer_.setPageOrientation(ui_->landscapeRadio->isChecked() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    // A printer that cannot come so near the edge refuses, and keeps its own margins.
    printer_.setPageMargins(Paper::UsualMargins(), QPageLayout::Point);
    QDialog::accept();
}

}  // namespace platform
