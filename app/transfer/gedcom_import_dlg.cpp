/*
 * Shows the source and destination paths and hands the state of two check boxes to the import as
 * ImportOptions.
 */
#include "app/transfer/gedcom_import_dlg.h"

#include "platform/qt/qt_text.h"
#include "res/help_contexts.h"
#include "ui_gedcom_import.h"

namespace marrowfen {
namespace {

constexpr int kMaxPathWidthInCharacters = 90;

void ShowPath(QLabel* label, const std::string& path) {
    const QFontMetrics metrics = label->fontMetrics();
    // Cutting in the middle keeps both the start of a long path and its file name in view.
    label->setText(metrics.elidedText(platform::FromUtf8(path), Qt::ElideMiddle,
                                      metrics.averageCharWidth() * kMaxPathWidthInCharacters));
}

}  // namespace

CGedcomImportDlg::CGedcomImportDlg(const std::string& source, const std::string& destination)
    : Dialog(kHelpImport), form_(std::make_unique<Ui::GedcomImportForm>()) {
    SetUp(*form_);
    ShowPath(form_->sourceLabel, source);
    ShowPath(form_->destinationLabel, destination);
}

CGedcomImportDlg::~CGedcomImportDlg() = default;

ImportOptions CGedcomImportDlg::Options() const {
    // The order must match the members of ImportOptions: notes, then listingInNotes.
    return {form_->notesCheck->isChecked(), form_->listingCheck->isChecked()};
}

}  // namespace marrowfen
