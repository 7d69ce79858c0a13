/*
 * Shows one marriage in a form and stores or deletes it. The constructor reads the record into
 * marriage_, and ShowMarriage() spreads it over the wedding_ and sealing_ rows and the status
 * combo; accept() gathers these back and writes the record. Deleting ends through reject(), so a
 * caller learns of it from Deleted() and not from the result. However the dialog ends, done() puts
 * its MRIN into the ditto slot, from which a later marriage can copy fields.
 */
#include "app/editors/marriage_dlg.h"

#include <algorithm>

#include "app/model/name.h"
#include "app/model/workspace.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "res/help_contexts.h"
#include "res/strings/editors.h"
#include "ui_marriage.h"

namespace marrowfen {
namespace {

// The status of each row of the list: not stated, married, divorced.
constexpr std::array<char, 3> kStatuses = {0, 'N', 'Y'};

// A letter outside kStatuses falls back to row 0, not stated; 'Y' gives row 2.
int RowOfStatus(char status) {
    const auto row = std::ranges::find(kStatuses, status);
    return row == kStatuses.end() ? 0 : static_cast<int>(row - kStatuses.begin());
}

// A record that cannot be read becomes an empty marriage, so callers always have an object to show
// or copy from.
CMarriage MarriageOrEmpty(int32_t mrin) {
    return CMarriage(korveld::ReadMarriage(mrin).value_or(EmptyMarrRecord()));
}

}  // namespace

CMarriageDlg::CMarriageDlg(Workspace& workspace, int32_t mrin, QWidget* parent,
                           const QWidget* covers)
    : RecordDlg(workspace, kHelpMarriage, parent, covers),
      ui_(std::make_unique<Ui::MarriageForm>()),
      marriage_(MarriageOrEmpty(mrin)) {
    SetUp(*ui_);
    AddEditMenu(
        {{ID_DITTO_LAST, text::kDittoLastMarriageItem}, {ID_DITTO_DOWN, text::kDittoDownItem}});
    // Has to follow SetUp, which creates the button that is passed here.
    WatchFields(ui_->expandPlaceButton);
    connect(ui_->saveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &CMarriageDlg::OnDelete);

    wedding_ = {ui_->dateEdit, ui_->placeEdit};
    wedding_.date->SetKind(DATEKIND_MARRIAGE);
    sealing_ = {ui_->sealingDateEdit, ui_->templeCombo};
    sealing_.date->SetKind(DATEKIND_SEALSPOUSE);
    sealing_.temple->OfferNone();
    ui_->veskGroup->setVisible(workspace.options.ShowVesk);

    // Fills the widgets through wedding_ and sealing_, so both rows must be bound to them by now.
    ShowMarriage();
    StartAt(*ui_->dateEdit);
}

CMarriageDlg::~CMarriageDlg() = default;

void CMarriageDlg::ShowMarriage() {
    const AppOptions& options = workspace_.options;
    // A marriage may lack a spouse; the null pointer then shows as a blank name.
    const auto nameOf = [&options](const IndividualPtr& spouse) {
        return spouse ? platform::FromStored(FormatIndividualName(*spouse, options)) : QString();
    };
    // The name lookups below read marriage_.husband and marriage_.wife, so the spouses are loaded
    // first.
    LoadSpouses(marriage_, Level::Names);
    ui_->husbandName->setText(nameOf(marriage_.husband));
    ui_->wifeName->setText(nameOf(marriage_.wife));
    ui_->mrinLabel->setText(
        QString::asprintf(text::kMrinLabel, options.DisplayedMrin(marriage_.mrin)));
    wedding_.Show(marriage_.marriage);
    ShowStatus(marriage_.status);
    sealing_.Show(marriage_.sealing);
}

void CMarriageDlg::ShowStatus(char status) {
    ui_->statusCombo->setCurrentIndex(RowOfStatus(status));
}

void CMarriageDlg::accept() {
    // A field that fails its check, like a store that refuses the record below, leaves the dialog
    // open with what was typed.
    if (!CheckFieldExit()) return;
    wedding_.SaveTo(marriage_.marriage);
    sealing_.SaveTo(marriage_.sealing);
    const int row = ui_->statusCombo->currentIndex();
    // Rows are compared, not letters, so that a stored letter unknown to kStatuses survives a
    // save. An 'X' is shown as row 0 and stays 'X' if the row is left alone; choosing row 2 turns
    // it into 'Y'.
    if (row != RowOfStatus(marriage_.status)) marriage_.status = kStatuses.at(row);

    MarrRecord record;
    marriage_.SaveToRecord(record);
    if (DLLUPDATERECORD(marriage_.mrin, STORE_MARR, &record, /*isNew=*/0, /*caseFix=*/0)) {
        RecordDlg::accept();
    }
}

void CMarriageDlg::done(int result) {
    workspace_.SetDittoRin(DITTO_MARR, marriage_.mrin);
    RecordDlg::done(result);
}

void CMarriageDlg::OnDelete() {
    if (!LeaveFields()) return;
    if (!platform::MayProceed(text::kDeleteMarriageWarning, platform::Icon::Warning)) return;

    // The two calls report success differently: DLLUNLINKRIN with 0, DLLDELETERECORD with nonzero.
    // The links go first, and if that fails the record is not deleted.
    deleted_ = korveld::ChangeTogether([mrin = marriage_.mrin] {
        return DLLUNLINKRIN(mrin, STORE_MARR) == 0 && DLLDELETERECORD(mrin, STORE_MARR);
    });
    // Closing through accept() would write the record again that has just been deleted.
    if (deleted_) reject();
}

bool CMarriageDlg::CanDitto(DittoCommand command) const {
    // Ditto down has the sealing date as its only target, so it depends on the option that also
    // shows veskGroup.
    if (command == ID_DITTO_DOWN) return workspace_.options.ShowVesk;
    return command == ID_DITTO_LAST && workspace_.DittoRin(DITTO_MARR) != 0;
}

// RecordDlg::OnDitto has checked the fields and given the focus back before this runs, and moves
// the focus on afterwards. Only widgets change here; marriage_ waits for accept().
void CMarriageDlg::DittoField(DittoCommand command) {
    const QWidget* field = CurrentField();
    if (command == ID_DITTO_DOWN) {
        const std::string date = wedding_.date->Stored();
        // An empty wedding date is not copied, so it cannot wipe out a sealing date already
        // entered.
        if (field == sealing_.date && !date.empty()) sealing_.date->SetStored(date);
        return;
    }
    const CMarriage last = MarriageOrEmpty(workspace_.DittoRin(DITTO_MARR));
    wedding_.Ditto(field, last.marriage);
    sealing_.Ditto(field, last.sealing);
    if (field == ui_->statusCombo) ShowStatus(last.status);
}

void CMarriageDlg::OnExpandPlace() {
    std::optional<CEvent> last;
    // Without a marriage in the ditto slot `last` stays empty, and no blank event is offered as
    // the last one.
    if (CanDitto(ID_DITTO_LAST)) last = MarriageOrEmpty(workspace_.DittoRin(DITTO_MARR)).marriage;
    ExpandPlace(*wedding_.place, text::kMarriagePlace, std::move(last));
}

}  // namespace marrowfen
