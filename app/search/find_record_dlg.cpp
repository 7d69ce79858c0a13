/*
 * Turns a typed number, or a choice from a browse list, into one record number for the caller.
 * isMarriage_ decides which range, wording and number conversion are in force, so it has to be
 * right before Range, Displayed or Internal is called. Typed numbers are checked in accept, and
 * marriages from either route pass through ResolveMarriage, which may replace them by a person. A
 * successful choice ends in Finish, which sets the number and its kind together and closes the
 * dialog.
 */
#include "app/search/find_record_dlg.h"

#include "app/model/workspace.h"
#include "app/search/individual_search_dlg.h"
#include "app/search/marriage_search_dlg.h"
#include "app/widgets/form_values.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/common.h"
#include "res/strings/search.h"
#include "ui_find_record.h"

namespace marrowfen {
namespace {

// Who stands for the marriage; 0, after saying why, when nobody does.
int32_t MemberOf(int32_t mrin, FindResolve resolve, const FamilySettings& settings) {
    // A marriage without children falls through to the spouse rule, so the caller still gets a
    // person.
    if (resolve == FINDRESOLVE_CHILD) {
        const std::vector<int32_t> children = korveld::ChildrenOf(mrin);
        if (!children.empty()) return children.front();
    }
    const std::optional<MarrRecord> marriage = korveld::ReadMarriage(mrin);
    if (!marriage) {
        platform::Warn(text::kInvalidMrin);
        return 0;
    }
    const int32_t spouse = marriage->husband != 0 ? marriage->husband : marriage->wife;
    if (spouse == 0)
        platform::Warn(platform::Format(text::kNoSpouses, settings.DisplayedMrin(mrin)));
    return spouse;
}

}  // namespace

CFindRecordDlg::CFindRecordDlg(Workspace& workspace, FindRequest request, QWidget* parent)
    : Dialog(kHelpFind, parent),
      workspace_(workspace),
      request_(std::move(request)),
      ui_(std::make_unique<Ui::FindRecordForm>()),
      isMarriage_(request_.marriageSelected) {
    SetUp(*ui_);
    connect(ui_->individualRadio, &QRadioButton::clicked, this, [this] { SwitchKind(false); });
    connect(ui_->marriageRadio, &QRadioButton::clicked, this, [this] { SwitchKind(true); });
    connect(ui_->browseButton, &QPushButton::clicked, this,
            [this] { isMarriage_ ? BrowseMarriages() : BrowseIndividuals(); });
    // The ranges come first: ReadRanges may change isMarriage_ when the requested kind has no
    // records, and ShowKind lays out the dialog for whichever kind is then selected.
    ReadRanges();
    ShowKind(request_.start);
    ui_->numberEdit->setFocus();
}

CFindRecordDlg::~CFindRecordDlg() = default;

void CFindRecordDlg::accept() {
    // The bounds are given as displayed numbers because that is what the user types; only the
    // result is converted back for the record store.
    const std::optional<int> typed =
        ReadNumber(ui_->numberEdit, Displayed(Range().first), Displayed(Range().last));
    if (!typed) return;
    const int32_t number = Internal(*typed);
    // A number inside the range can still have no live record. With records 1, 2 and 5, a typed 4
    // passes the range check, but the exact lookup does not return 4, and the dialog stays open
    // for another try.
    if (DLLGETRIN(number, isMarriage_ ? FILE_MARR : FILE_INDIV, NAV_EXACT) != number) {
        platform::Warn(platform::Format(text::kRecordDeleted, NumberWord(), NumberWord()));
        ui_->numberEdit->setFocus();
        ui_->numberEdit->selectAll();
    } else if (isMarriage_) {
        ResolveMarriage(number);
    } else {
        Finish(number, false);
    }
}

const char* CFindRecordDlg::NumberWord() const {
    return isMarriage_ ? text::kMrin : text::kRin;
}

int32_t CFindRecordDlg::Displayed(int32_t number) const {
    const FamilySettings& settings = workspace_.options;
    return isMarriage_ ? settings.DisplayedMrin(number) : settings.DisplayedRin(number);
}

int32_t CFindRecordDlg::Internal(int32_t displayed) const {
    const FamilySettings& settings = workspace_.options;
    return isMarriage_ ? settings.InternalMrin(displayed) : settings.InternalRin(displayed);
}

void CFindRecordDlg::ReadRanges() {
    if (request_.individualsAllowed) rins_ = RangeOf(BrowseOrder::Rin);
    if (request_.marriagesAllowed) mrins_ = RangeOf(BrowseOrder::Mrin);
    ui_->individualRadio->setEnabled(!rins_.Empty());
    ui_->marriageRadio->setEnabled(!mrins_.Empty());
    // A kind that is not allowed keeps its default range of 0 to 0 and so counts as empty. When
    // the selected kind is empty the other takes over if it has records; when both are empty,
    // individuals are selected and ShowKind disables the input.
    if (Range().Empty()) isMarriage_ = !mrins_.Empty();
}

// Checking a radio button from code does not emit clicked, so this does not come back through
// SwitchKind.
void CFindRecordDlg::ShowKind(int32_t number) {
    (isMarriage_ ? ui_->marriageRadio : ui_->individualRadio)->setChecked(true);
    setWindowTitle(QString(text::kFind) + " " +
                   (isMarriage_ ? text::kMarriage : request_.kindWord));
    ui_->numberLabel->setText(QString(NumberWord()) + ":");

    const bool hasRecords = !Range().Empty();
    ui_->numberLabel->setEnabled(hasRecords);
    ui_->numberEdit->setEnabled(hasRecords);
    ui_->browseButton->setEnabled(hasRecords && request_.browseAllowed);
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(hasRecords);
    if (!hasRecords) return;

    ui_->rangeLabel->setText(platform::FromUtf8(
        platform::Format(text::kValidRange, Displayed(Range().first), Displayed(Range().last))));
    ShowNumber(ui_->numberEdit, Displayed(Range().Clamp(number)));
    ui_->numberEdit->selectAll();
}

void CFindRecordDlg::SwitchKind(bool toMarriage) {
    // The kind is set before the conversion, so the typed number is read as a number of the new
    // kind. Text that is not a number counts as 0, and so does a negative one.
    isMarriage_ = toMarriage;
    ShowKind(Internal(std::max(ui_->numberEdit->text().toInt(), 0)));
}

void CFindRecordDlg::Finish(int32_t number, bool isMarriage) {
    number_ = number;
    isMarriage_ = isMarriage;
    // A 0 arrives here when the last individual was deleted in the browse list, which then closes
    // as accepted with nobody chosen. It is passed on as Cancel.
    done(number != 0 ? Accepted : Rejected);
}

void CFindRecordDlg::ResolveMarriage(int32_t mrin) {
    if (request_.resolve == FINDRESOLVE_MRIN) {
        Finish(mrin, true);
    } else if (const int32_t rin = MemberOf(mrin, request_.resolve, workspace_.options)) {
        Finish(rin, false);
    } else {
        // MemberOf has already told the user why nobody was found, so the dialog stays open on
        // this marriage.
        ShowKind(mrin);
    }
}

void CFindRecordDlg::BrowseIndividuals() {
    CIndividualSearchDlg list(workspace_, request_, this);
    const bool chosen = list.Run();
    // Noted before the outcome is looked at, so that edits count even when the list is cancelled.
    if (list.Changed()) changed_ = true;
    if (chosen) {
        Finish(list.Rin(), false);
    } else if (list.Changed()) {
        // Deletions may have moved the ends of the range or emptied it. SwitchKind then shows the
        // typed number again, for the kind that ReadRanges has left selected.
        ReadRanges();
        SwitchKind(isMarriage_);
    }
}

void CFindRecordDlg::BrowseMarriages() {
    CMarriageSearchDlg list(workspace_.options, this);
    if (list.Run()) ResolveMarriage(list.Mrin());
}

}  // namespace marrowfen
