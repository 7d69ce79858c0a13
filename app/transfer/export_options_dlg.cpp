/*
 * Edits a copy of one selection, which the caller fetches with Selection() once the dialog is
 * accepted. Radio buttons lead to SetKind, and a search to SetRecord; SetKind ends in SetRecord
 * too, which alone keeps the number, its meaning, the label and the OK button in step. The
 * generations are read only on OK, and a family that is still named by a partner is turned into a
 * marriage then.
 */
#include "app/transfer/export_options_dlg.h"

#include <QButtonGroup>
#include <QPushButton>

#include "app/family/marriage_list_dlg.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "app/transfer/selection_text.h"
#include "app/widgets/form_values.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "res/help_contexts.h"
#include "res/strings/common.h"
#include "res/strings/transfer.h"
#include "ui_export_options.h"

namespace marrowfen {

CExportOptionsDlg::CExportOptionsDlg(Workspace& workspace, const ExportSelection& selection,
                                     QWidget* parent)
    : Dialog(kHelpExport, parent),
      workspace_(workspace),
      form_(std::make_unique<Ui::ExportOptionsForm>()),
      selection_(selection),
      isMarriage_(selection.kind == EXPSEL_FAMILY) {
    SetUp(*form_);
    ShowNumber(form_->generationsEdit, selection.generations);
    ShowNumber(form_->descendantGenerationsEdit, selection.descendantGenerations);
    connect(form_->searchButton, &QPushButton::clicked, this, &CExportOptionsDlg::Search);

    auto* kinds = new QButtonGroup(this);
    // The ids are the values of ExportSelectionKind, so the toggled id can be cast back to a kind
    // and the initial kind can find its button.
    kinds->addButton(form_->individualRadio, EXPSEL_INDIVIDUAL);
    kinds->addButton(form_->familyRadio, EXPSEL_FAMILY);
    kinds->addButton(form_->allRadio, EXPSEL_ALL);
    kinds->addButton(form_->descendantsRadio, EXPSEL_DESCENDANTS);
    kinds->addButton(form_->ancestorsRadio, EXPSEL_ANCESTORS);
    connect(kinds, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        // A change of choice also reports the button that was switched off, which is to be
        // ignored.
        if (checked) SetKind(static_cast<ExportSelectionKind>(kind));
    });
    // Comes after the connection, so that the toggle reaches SetKind, which enables the fields and
    // shows the record.
    kinds->button(selection.kind)->setChecked(true);
    kinds->checkedButton()->setFocus();
}

CExportOptionsDlg::~CExportOptionsDlg() = default;

void CExportOptionsDlg::accept() {
    // The numbers come first, so that nobody is asked for a marriage while a field is still wrong.
    if (!ReadGenerations()) return;
    if (selection_.kind == EXPSEL_FAMILY && !isMarriage_ && !ChooseMarriage()) return;
    Dialog::accept();
}

void CExportOptionsDlg::SetKind(ExportSelectionKind kind) {
    selection_.kind = kind;
    const bool ancestors = kind == EXPSEL_ANCESTORS;
    const bool branch = ancestors || kind == EXPSEL_DESCENDANTS;
    form_->generationsLabel->setEnabled(branch);
    form_->generationsEdit->setEnabled(branch);
    form_->descendantGenerationsLabel->setEnabled(ancestors);
    form_->descendantGenerationsEdit->setEnabled(ancestors);
    form_->searchButton->setEnabled(kind != EXPSEL_ALL);

    // A marriage suits only the family kind, a person every kind but all. With MRIN 12, a switch
    // to descendants clears the number to 0 and disables OK; with RIN 12, a switch to family keeps
    // the person, whose marriage is chosen on OK.
    const bool recordSuits = isMarriage_ ? kind == EXPSEL_FAMILY : kind != EXPSEL_ALL;
    SetRecord(recordSuits ? selection_.number : 0, recordSuits && isMarriage_);
}

void CExportOptionsDlg::SetRecord(int32_t number, bool isMarriage) {
    selection_.number = number;
    isMarriage_ = isMarriage;
    form_->recordLabel->setText(RecordText(number, isMarriage, workspace_.options));
    form_->buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(number || selection_.kind == EXPSEL_ALL);
}

void CExportOptionsDlg::Search() {
    // Nobody is to be deleted from under the selections that are already listed.
    CFindRecordDlg find(
        workspace_,
        {.start = selection_.number, .marriageSelected = isMarriage_, .editAllowed = false}, this);
    if (find.exec() != Accepted) return;
    // Only the family kind takes a marriage. The toggle runs SetKind with the old record, which
    // the next line then replaces. A person found under the family kind leaves the kind alone.
    if (find.IsMarriage()) form_->familyRadio->setChecked(true);
    SetRecord(find.RecordNumber(), find.IsMarriage());
    // Enter is now to mean OK, not Search again.
    form_->buttonBox->button(QDialogButtonBox::Ok)->setFocus();
}

bool CExportOptionsDlg::ReadGenerations() {
    // A branch needs at least 1 generation, but 0 is allowed for the descendants: the ancestors
    // then come alone. The second field is not read when the first is refused.
    return ReadIfEnabled(selection_.generations, form_->generationsEdit, 1,
                         kMaxExportGenerations) &&
           ReadIfEnabled(selection_.descendantGenerations, form_->descendantGenerationsEdit, 0,
                         kMaxExportGenerations);
}

// Called only while the number is a RIN. On success the MRIN replaces it, as a family selection
// requires.
bool CExportOptionsDlg::ChooseMarriage() {
    const std::vector<int32_t> marriages = korveld::MarriagesOf(selection_.number);
    if (marriages.empty()) {
        platform::Warn(text::kNoMarriageToExport);
        return false;
    }
    // A single marriage is taken without asking. A 0 from the list means that none was chosen; the
    // dialog then stays open with the person unchanged.
    const int32_t mrin = marriages.size() == 1
                             ? marriages.front()
                             : CMarriageListDlg(workspace_, selection_.number, MarriageFilter::All,
                                                text::kSelectMarriageToExport, this)
                                   .Choose();
    if (mrin) SetRecord(mrin, /*isMarriage=*/true);
    return mrin != 0;
}

}  // namespace marrowfen
