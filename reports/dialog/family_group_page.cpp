/*
 * Runs the dialog page for family group sheets. It keeps a person, that person's own marriage and
 * the parents' marriage, and the parent and child buttons decide which of the two marriages is
 * printed. SetFamily is the common way to change all three: the first visit, a search and a later
 * return to the page end there, and UpdateControls then brings the controls into line. Store
 * copies the choices to the options first and fills the report parameters partly from them.
 */
#include "reports/dialog/family_group_page.h"

#include "app/model/workspace.h"
#include "app/widgets/form_values.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "reports/dialog/starting_person.h"
#include "res/strings/common.h"
#include "res/strings/report_dialogs.h"
#include "ui_report_family_group.h"

namespace marrowfen {
namespace {

QString NameOrUnknown(const Workspace& workspace, int32_t rin) {
    return korveld::IsLiveIndividual(rin) ? DisplayNameOf(workspace, rin) : text::kUnknown;
}

}  // namespace

FamilyGroupPage::FamilyGroupPage(Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start),
      ui_(std::make_unique<Ui::ReportFamilyGroup>()),
      generations_(workspace.options.FgrTotGens) {
    // The connections at the end of the constructor do not set the state of the controls; that
    // happens when Enter reaches SetFamily.
    ui_->setupUi(this);
    const AppOptions& options = workspace.options;
    ShowChoice({ui_->singleRadio, ui_->cascadingRadio, ui_->blankRadio}, options.FgrType);
    ShowChoice({ui_->expandedRadio, ui_->mediumRadio, ui_->condensedRadio}, options.FgrLayout);
    ShowChoice({ui_->noNotesRadio, ui_->sourceNotesRadio, ui_->allNotesRadio},
               options.FgrSourceNotes);
    ShowNumber(ui_->generationsEdit, generations_);
    checks_ = {{ui_->otherMarriagesCheck, &AppOptions::FgrOtherMarr},
               {ui_->hideControlCheck, &AppOptions::FgrSuppressCtrl},
               {ui_->submitterCheck, &AppOptions::FgrIncludeSubmit},
               {ui_->markDirectCheck, &AppOptions::FgrMarkDirect},
               {ui_->suppressRinsCheck, &AppOptions::FgrSuppressRIN},
               {ui_->suppressMrinsCheck, &AppOptions::FgrSuppressMRIN}};
    checks_.Show(options);

    for (QRadioButton* radio : {ui_->singleRadio, ui_->cascadingRadio, ui_->blankRadio}) {
        // Qt sends clicked for the user's action but not for setChecked, so the warning in
        // OnTypeClicked does not appear when code changes the type.
        connect(radio, &QRadioButton::clicked, this, &FamilyGroupPage::OnTypeClicked);
    }
    for (QRadioButton* radio : {ui_->allNotesRadio, ui_->childRadio}) {
        connect(radio, &QRadioButton::toggled, this, &FamilyGroupPage::UpdateControls);
    }
    connect(ui_->searchButton, &QPushButton::clicked, this, &FamilyGroupPage::OnFgrSearch);
}

FamilyGroupPage::~FamilyGroupPage() = default;

// Not before the page is first shown, since the user may have to choose among marriages.
void FamilyGroupPage::Enter() {
    // The first call picks a marriage; later ones keep the family and refresh it.
    if (std::exchange(entered_, true)) return ReloadFamily();
    const int32_t rin = workspace_.CurrentRin();
    if (!korveld::IsLiveIndividual(rin)) {
        platform::Warn(text::kNoStartingPerson, text::kSearchForValidRin);
    }
    SetFamily(rin, ChooseMarriageOf(workspace_, rin, workspace_.CurrentMrin(), this), false);
}

// Gives 0 when the marriage on the chosen side does not exist, which IsReadyToPrint rejects.
int32_t FamilyGroupPage::ChosenMrin() const {
    return ui_->childRadio->isChecked() ? parentsMrin_ : ownMrin_;
}

void FamilyGroupPage::OnTypeClicked() {
    if (!ui_->blankRadio->isChecked() && !HasFamily()) {
        platform::Warn(text::kMustBelongToFamily, text::kInvalidSelection);
        // Single and cascading sheets need a family, so the choice goes back to blank. This does
        // not call OnTypeClicked again.
        ui_->blankRadio->setChecked(true);
    }
    UpdateControls();
}

void FamilyGroupPage::OnFgrSearch() {
    const std::optional<FoundRecord> found = FindRecord(workspace_, {.start = rin_}, this);
    if (!found) return ReloadFamily();
    const int32_t number = found->number;
    if (found->isMarriage) {
        const korveld::Couple couple = korveld::CoupleOf(number);
        // The sheet is about the husband, or the wife if the marriage has none. The marriage found
        // is their own, so the parent side is chosen.
        SetFamily(couple.husband != 0 ? couple.husband : couple.wife, number, false);
    } else {
        // A person found by search keeps the current side: if the child button was on, the
        // parents' family is chosen again where there is one.
        SetFamily(number, ChooseMarriageOf(workspace_, number, 0, this),
                  ui_->childRadio->isChecked());
    }
}

// The three numbers are set before the buttons, because toggling the child button runs
// UpdateControls at once, and it reads them.
void FamilyGroupPage::SetFamily(int32_t rin, int32_t ownMrin, bool preferChild) {
    rin_ = rin;
    ownMrin_ = ownMrin;
    parentsMrin_ = korveld::ParentsOf(rin).mrin;
    // Someone without a marriage can appear just as a child. With own marriage 7 and parents'
    // marriage 12, the sheet is for 7, or for 12 if preferChild is set.
    const bool isChild = ownMrin_ == 0 || (preferChild && parentsMrin_ != 0);
    ShowChoice({ui_->parentRadio, ui_->childRadio}, isChild);
    if (!HasFamily()) ui_->blankRadio->setChecked(true);

    const int32_t spouse = korveld::CoupleOf(ownMrin_).PartnerOf(rin);
    ui_->personLabel->setText(NameOrUnknown(workspace_, rin));
    ui_->spouseLabel->setText(ownMrin_ != 0 ? NameOrUnknown(workspace_, spouse) : "");
    // Needed even though the child button triggers it, since no signal comes when that button
    // keeps its state.
    UpdateControls();
}

// The browse list of a Search, on this page or another, may have edited or deleted it.
void FamilyGroupPage::ReloadFamily() {
    // A marriage that can no longer be read becomes 0, which moves the choice to the child side.
    SetFamily(rin_, korveld::ReadMarriage(ownMrin_) ? ownMrin_ : 0, ui_->childRadio->isChecked());
}

void FamilyGroupPage::UpdateControls() {
    const bool blank = ui_->blankRadio->isChecked();
    // The blank sheet is tied to the expanded layout, and Store will save that layout as the
    // chosen one.
    if (blank) ui_->expandedRadio->setChecked(true);
    SetAllEnabled({ui_->mediumRadio, ui_->condensedRadio, ui_->notesGroup, ui_->optionsGroup},
                  !blank);
    // Without a family the sheet stays blank, and Search is the only way on.
    ui_->familyGroup->setEnabled(!blank || !HasFamily());
    SetAllEnabled({ui_->generationsLabel, ui_->generationsEdit, ui_->markDirectCheck},
                  ui_->cascadingRadio->isChecked());
    ui_->hideControlCheck->setEnabled(ui_->allNotesRadio->isChecked());
    ui_->parentRadio->setEnabled(ownMrin_ != 0);
    ui_->childRadio->setEnabled(parentsMrin_ != 0);

    const int32_t mrin = ChosenMrin();
    ui_->mrinLabel->setText(mrin ? QString::number(workspace_.options.DisplayedMrin(mrin)) : "");
}

bool FamilyGroupPage::ReadFields() {
    // The field is enabled for cascading sheets alone, so a leftover entry does not hold up the
    // other types.
    return ReadIfEnabled(generations_, ui_->generationsEdit, 1, kMostGenerations);
}

bool FamilyGroupPage::IsReadyToPrint() {
    if (!ReadFields()) return false;
    if (ChosenMrin() == 0) platform::Warn(text::kSelectValidFamily, text::kFamilyGroupError);
    return ChosenMrin() != 0;
}

ReportKind FamilyGroupPage::Store(ReportParams& params) {
    AppOptions& options = workspace_.options;
    options.FgrType = ReadChoice({ui_->singleRadio, ui_->cascadingRadio, ui_->blankRadio});
    options.FgrLayout = ReadChoice({ui_->expandedRadio, ui_->mediumRadio, ui_->condensedRadio});
    options.FgrSourceNotes =
        ReadChoice({ui_->noNotesRadio, ui_->sourceNotesRadio, ui_->allNotesRadio});
    // Other types leave the saved count alone, and the parameters below then take that count.
    if (ui_->cascadingRadio->isChecked()) options.FgrTotGens = generations_;
    // Must come before the parameters are filled, as otherMarriages is copied from an option set
    // here.
    checks_.Read(options);

    params.type = options.FgrType;
    params.generations = options.FgrTotGens;
    params.startRin = rin_;
    params.mrin = ChosenMrin();
    // 0 means the person appears as a parent and 1 as a child, which agrees with the marriage
    // chosen above.
    params.member = ReadChoice({ui_->parentRadio, ui_->childRadio});
    params.notes = options.FgrSourceNotes;
    params.otherMarriages = options.FgrOtherMarr;
    return RPT_FAMILY_GROUP;
}

}  // namespace marrowfen
