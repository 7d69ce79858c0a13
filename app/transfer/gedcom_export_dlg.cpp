/*
 * Keeps the list of selections and turns it, with the chosen type and notes, into an
 * ExportRequest. Add and Modify both go through Edit, which runs the options dialog on a copy and
 * stores the result only when it is accepted. Every change to the selections ends in
 * ShowSelections, which rebuilds the list in the same order, so a row of the list is also an index
 * into selections_.
 */
#include "app/transfer/gedcom_export_dlg.h"

#include <QPushButton>
#include <algorithm>

#include "app/model/workspace.h"
#include "app/transfer/export_options_dlg.h"
#include "app/transfer/selection_text.h"
#include "app/transfer/temple_names_dlg.h"
#include "app/widgets/form_values.h"
#include "res/help_contexts.h"
#include "res/strings/transfer.h"
#include "ui_gedcom_export.h"

namespace marrowfen {
namespace {

// A box that the type disables keeps its check mark, which must not count in the request but is
// there again when the standard type returns.
bool Applies(const QCheckBox* check) {
    return check->isEnabled() && check->isChecked();
}

}  // namespace

CGedcomExportDlg::CGedcomExportDlg(Workspace& workspace)
    : Dialog(kHelpExport), workspace_(workspace), form_(std::make_unique<Ui::GedcomExportForm>()) {
    SetUp(*form_);
    form_->buttonBox->button(QDialogButtonBox::Ok)->setText(text::kExportButton);
    connect(form_->addButton, &QPushButton::clicked, this, &CGedcomExportDlg::Add);
    connect(form_->modifyButton, &QPushButton::clicked, this, &CGedcomExportDlg::Modify);
    connect(form_->removeButton, &QPushButton::clicked, this, &CGedcomExportDlg::Remove);
    // One button is enough to watch: a change between the other two types does not alter what is
    // allowed.
    connect(form_->standardRadio, &QRadioButton::toggled, this,
            &CGedcomExportDlg::ShowWhatTypeAllows);
    ShowSelections(0);
}

CGedcomExportDlg::~CGedcomExportDlg() = default;

ExportRequest CGedcomExportDlg::Request() const {
    return {.selections = selections_,
            .type = static_cast<int16_t>(
                ReadChoice({form_->standardRadio, form_->grennockRadio, form_->templeRadio})),
            .advanced = form_->advancedRadio->isChecked(),
            .regularNotes = Applies(form_->regularNotesCheck),
            .sourceNotes = Applies(form_->sourceNotesCheck),
            .controlNotes = Applies(form_->controlNotesCheck),
            .submitter = form_->submitterCheck->isChecked()};
}

void CGedcomExportDlg::accept() {
    // When the temple names dialog is not completed, this one stays open with everything entered
    // so far.
    if (form_->templeRadio->isChecked() && !CTempleNamesDlg(kHelpTempleNames, this).Run()) return;
    Dialog::accept();
}

void CGedcomExportDlg::Add() {
    // The row after the last makes Edit append. The other fields keep their defaults, so a new
    // selection starts as the current individual alone.
    Edit({.number = workspace_.CurrentRin()}, form_->selectionList->count());
}

void CGedcomExportDlg::Modify() {
    const int row = form_->selectionList->currentRow();
    // The row is -1 when nothing is selected.
    if (row >= 0) Edit(selections_[row], row);
}

void CGedcomExportDlg::Remove() {
    const int row = form_->selectionList->currentRow();
    if (row < 0) return;
    selections_.erase(selections_.begin() + row);
    // The selection that followed now has this row. After the last of three is removed, row 2 is
    // limited to 1.
    ShowSelections(row);
}

void CGedcomExportDlg::Edit(ExportSelection selection, int row) {
    CExportOptionsDlg dialog(workspace_, selection, this);
    if (!dialog.Run()) return;
    if (dialog.Selection().kind == EXPSEL_ALL) {
        // Everything includes whatever else was listed, so it replaces the whole list, whichever
        // row was edited.
        selections_ = {dialog.Selection()};
    } else if (row < std::ssize(selections_)) {
        selections_[row] = dialog.Selection();
    } else {
        selections_.push_back(dialog.Selection());
    }
    ShowSelections(row);
}

void CGedcomExportDlg::ShowSelections(int currentRow) {
    QListWidget* list = form_->selectionList;
    list->clear();
    for (const ExportSelection& selection : selections_) {
        list->addItem(SelectionText(selection, workspace_.options));
    }
    // An empty list gives -1, which means no current row.
    list->setCurrentRow(std::min(currentRow, list->count() - 1));

    const bool any = !selections_.empty();
    QPushButton* exportButton = form_->buttonBox->button(QDialogButtonBox::Ok);
    // The test for an empty list must come first, as front() needs an element. Looking at the
    // first is enough, because Edit never leaves a selection of everything beside others.
    form_->addButton->setEnabled(!any || selections_.front().kind != EXPSEL_ALL);
    for (QPushButton* button : {form_->modifyButton, form_->removeButton, exportButton}) {
        button->setEnabled(any);
    }
    // Enter takes the next step: to add the first selection, and after that to export.
    (any ? exportButton : form_->addButton)->setDefault(true);
    any ? list->setFocus() : form_->addButton->setFocus();
}

void CGedcomExportDlg::ShowWhatTypeAllows() {
    const bool standard = form_->standardRadio->isChecked();
    // Request reads advancedRadio without asking whether it is enabled, so the choice has to move
    // away before the button is disabled. It does not move back when the standard type returns.
    if (!standard) form_->tovanRadio->setChecked(true);
    form_->advancedRadio->setEnabled(standard);
    for (QCheckBox* check :
         {form_->regularNotesCheck, form_->sourceNotesCheck, form_->controlNotesCheck}) {
        check->setEnabled(standard);
    }
}

}  // namespace marrowfen
