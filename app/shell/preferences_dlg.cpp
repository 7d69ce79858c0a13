/*
 * Shows the options in a form and writes them back only when the dialog is accepted. VisitChoices
 * pairs each check box or radio group with its option, and ToControl and FromControl use that one
 * list to fill the form and to read it. ReadOptions works on a copy, so rejected input leaves the
 * workspace as it was. The start record is no form field: it lives in startRin_ until the options
 * are read.
 */
#include "app/shell/preferences_dlg.h"

#include <algorithm>

#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "app/shell/commands.h"
#include "app/shell/submitter_dlg.h"
#include "app/widgets/form_values.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/shell.h"
#include "ui_preferences.h"

namespace marrowfen {
namespace {

using Form = Ui::PreferencesDlg;

constexpr int kHighestBase = 99999;
// A wait from 601 to 655 is accepted but cut to 600: 655 typed is kept as 600 * 100 = 60000
// milliseconds.
constexpr int kHighestWaitTyped = 655;  // Tenths of a second.
constexpr int kHighestWaitKept = 600;
constexpr int kMillisecondsPerTenth = 100;

// Calls `visit(control, option)` for each check box, and for each group of radio buttons.
template <typename Options, typename Visit>
void VisitChoices(const Form& ui, Options& options, Visit visit) {
    // Options is deduced as const when the form is filled and as mutable when it is read, so a new
    // pair added here works both ways.
    visit(ui.alphaCheck, options.AlphaMnt);
    visit(ui.veskCheck, options.ShowVesk);
    visit(ui.verifyCheck, options.VerifyNew);
    visit(ui.capitalizeCheck, options.CapSurname);
    visit(ui.editMarriageCheck, options.EditMarr);
    visit(ui.shadingCheck, options.Shading);
    visit(Choices{ui.lowestRadio, ui.useRadio, ui.lastUsedRadio}, options.StartRinType);
    visit(Choices{ui.appendNothingRadio, ui.appendRinRadio, ui.appendIdRadio}, options.AppendVal);
    visit(Choices{ui.editingNotesScreenRadio, ui.editingNotesSelectorRadio}, options.EditNote);
    visit(Choices{ui.browsingNotesScreenRadio, ui.browsingNotesSelectorRadio}, options.NoteTool);
    visit(Choices{ui.floatingNoneRadio, ui.floatingDatesRadio, ui.floatingFamilyRadio},
          options.FloaterOpt);
    visit(Choices{ui.lockedNoneRadio, ui.lockedDatesRadio, ui.lockedFamilyRadio},
          options.SelectOpt);
}

struct ToControl {
    void operator()(QCheckBox* box, bool value) const { box->setChecked(value); }
    void operator()(Choices radios, int value) const { ShowChoice(radios, value); }
};

struct FromControl {
    void operator()(QCheckBox* box, bool& value) const { value = box->isChecked(); }
    // The option is taken by reference with a deduced type, so the integer options need not share
    // one type.
    void operator()(Choices radios, auto& value) const { value = ReadChoice(radios); }
};

}  // namespace

CPreferencesDlg::CPreferencesDlg(Workspace& workspace)
    : Dialog(kHelpPreferences), workspace_(workspace), ui_(std::make_unique<Form>()) {
    SetUp(*ui_);
    ShowOptions();
    // Called by hand once, because ShowOptions has set the radio buttons before any signal is
    // connected.
    EnableControls();
    // These two buttons are the only ones whose state EnableControls reads. The signal toggled
    // comes on checking and on unchecking, so one button for each group is enough.
    connect(ui_->useRadio, &QRadioButton::toggled, this, &CPreferencesDlg::EnableControls);
    connect(ui_->floatingNoneRadio, &QRadioButton::toggled, this, &CPreferencesDlg::EnableControls);
    connect(ui_->searchButton, &QPushButton::clicked, this, &CPreferencesDlg::SearchStartRin);
    connect(ui_->submitterButton, &QPushButton::clicked, this,
            [this] { CSubmitterDlg(workspace_.options).Run(); });
}

// Defined here because destroying the form through unique_ptr needs its complete type, which the
// header only declares.
CPreferencesDlg::~CPreferencesDlg() = default;

void CPreferencesDlg::accept() {
    // A number that fails keeps the dialog open, with nothing changed or saved.
    if (!ReadOptions()) return;
    workspace_.SaveOptions();
    workspace_.SaveFamilySettings();
    Dialog::accept();
}

void CPreferencesDlg::ShowOptions() {
    const AppOptions& options = workspace_.options;
    ui_->titleEdit->SetStored(options.FamilyName);
    // The base is the number shown for record 1, so displaying record 1 yields the very value that
    // is read back into BaseRin.
    ShowNumber(ui_->baseRinEdit, options.DisplayedRin(1));
    ShowNumber(ui_->baseMrinEdit, options.DisplayedMrin(1));
    ShowNumber(ui_->waitEdit, options.InfoTimeOut / kMillisecondsPerTenth);
    VisitChoices(*ui_, options, ToControl());
    SetStartRin(options.StartRin);
}

// Changes nothing unless every number is valid.
bool CPreferencesDlg::ReadOptions() {
    // The copy is taken on OK, not when the dialog opens, so it includes what the submitter dialog
    // has changed in the options meanwhile.
    AppOptions edited = workspace_.options;
    // Starts from the current wait, in tenths of a second, so that a wait exists even when the
    // disabled field is not read.
    int wait = edited.InfoTimeOut / kMillisecondsPerTenth;
    if (!ReadNumberInto(edited.BaseRin, ui_->baseRinEdit, 1, kHighestBase) ||
        !ReadNumberInto(edited.BaseMrin, ui_->baseMrinEdit, 1, kHighestBase) ||
        !ReadIfEnabled(wait, ui_->waitEdit, 0, kHighestWaitTyped)) {
        return false;
    }
    edited.InfoTimeOut = std::min(wait, kHighestWaitKept) * kMillisecondsPerTenth;
    edited.FamilyName = ui_->titleEdit->Stored();
    edited.StartRin = startRin_;
    VisitChoices(*ui_, edited, FromControl());
    workspace_.options = edited;
    return true;
}

void CPreferencesDlg::EnableControls() {
    ui_->waitEdit->setEnabled(!ui_->floatingNoneRadio->isChecked());
    ui_->searchButton->setEnabled(ui_->useRadio->isChecked() &&
                                  IsMet(Needs::Individuals, workspace_));
}

void CPreferencesDlg::SetStartRin(int32_t rin) {
    startRin_ = rin;
    // startRin_ holds the record's own number and the label its displayed one. The base comes from
    // the workspace, so a base just typed into the form does not show here before OK.
    const long displayed = workspace_.options.DisplayedRin(rin);
    ui_->useRadio->setText(platform::FromUtf8(platform::Format(text::kUseStartRin, displayed)));
}

void CPreferencesDlg::SearchStartRin() {
    CFindRecordDlg find(
        workspace_, {.start = startRin_, .marriagesAllowed = false, .editAllowed = false}, this);
    if (find.Run()) SetStartRin(find.RecordNumber());
}

}  // namespace marrowfen
