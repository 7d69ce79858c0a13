/*
 * Lets the user pick two people, compare them side by side and merge one into the other. Search,
 * edit, the steps through the matches and the switch all end in ShowSide, directly or through
 * ShowPair, which reads the person from the store again, lists the marriages and sets the buttons.
 * The ticks and the selected marriages of the duplicate's side become a MergePlan, which
 * MergeIndividuals carries out. primarySearched_ and stepping_ carry over from one command to a
 * later one, while merged_ and edited_ are only ever raised, so that they tell the caller what
 * happened while the dialog was open.
 */
#include "app/merge/merge_dlg.h"

#include <QScreen>
#include <QTimer>

#include "app/editors/individual_dlg.h"
#include "app/merge/auto_merge.h"
#include "app/merge/merge_options_dlg.h"
#include "app/model/name.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/merge.h"
#include "ui_merge.h"

namespace marrowfen {
namespace {

constexpr int kVisibleMarriages = 4;
// In characters: enough for most places to be compared whole, where the screen has the room.
constexpr int kRoomyWidth = 160;
constexpr int kScreenMargin = 16;

// The pointer shows work until the result is there, and so not over the message that follows.
auto WhileBusy(auto work) {
    const platform::BusyCursor busy;
    return work();
}

}  // namespace

CMergeDlg::CMergeDlg(Workspace& workspace, int32_t suggestedRin, QWidget* parent)
    : Dialog(kHelpMerge, parent),
      workspace_(workspace),
      ui_(std::make_unique<Ui::MergeForm>()),
      suggestedRin_(suggestedRin) {
    SetUp(*ui_);
    SetUpSides();
    ConnectCommands();
    // An empty pair gives both groups their bare captions and disables the buttons that need a
    // person.
    ShowPair({});
    ui_->nextMatchButton->setFocus();
    const int roomy = kRoomyWidth * fontMetrics().averageCharWidth();
    // With an average character of 7 pixels the roomy width is 160 * 7 = 1120. A screen with 1024
    // available pixels limits that to 1024 - 16 = 1008.
    resize(std::min(roomy, screen()->availableSize().width() - kScreenMargin), sizeHint().height());
}

// Defined here because the header only declares Ui::MergeForm, and the unique_ptr needs the
// complete type to delete it.
CMergeDlg::~CMergeDlg() = default;

int CMergeDlg::exec() {
    // The timer fires only once the event loop of Dialog::exec runs, so the warning appears over
    // the open dialog. A direct call would hold the dialog back until the warning was closed.
    QTimer::singleShot(0, this,
                       [] { platform::Warn(text::kMergeWarning, text::kMergeWarningTitle); });
    return Dialog::exec();
}

void CMergeDlg::SetUpSides() {
    primary_ = {text::kPrimaryIndividual, ui_->primaryGroup, ui_->primaryPanel,
                ui_->primaryMarriageList};
    duplicate_ = {text::kDuplicateIndividual, ui_->duplicateGroup, ui_->duplicatePanel,
                  ui_->duplicateMarriageList};
    for (const Side* side : {&primary_, &duplicate_}) {
        side->panel->Build(workspace_.options, /*withCheckBoxes=*/side == &duplicate_);
        // Both lists get the same columns, in the order in which ListMarriages fills them: MRIN,
        // spouse, date, date with place.
        side->marriageList->SetShape({{8}, {30, true}, {20}, {36, true}}, kVisibleMarriages);
    }

    // The check boxes were made after the form's tab order was set.
    QWidget* previous = ui_->previousMatchButton;
    for (QWidget* box : ui_->duplicatePanel->findChildren<QAbstractButton*>()) {
        // exchange returns the former box and stores the new one, so each call links one pair of
        // neighbours and the boxes form a chain that starts at the previous-match button.
        setTabOrder(std::exchange(previous, box), box);
    }
}

void CMergeDlg::ConnectCommands() {
    const auto on = [this](QPushButton* button, auto command) {
        connect(button, &QPushButton::clicked, this, command);
    };
    on(ui_->primarySearchButton, [this] { OnSearch(primary_); });
    on(ui_->duplicateSearchButton, [this] { OnSearch(duplicate_); });
    on(ui_->primaryEditButton, [this] { OnEdit(primary_); });
    on(ui_->duplicateEditButton, [this] { OnEdit(duplicate_); });
    on(ui_->nextMatchButton, [this] { OnStepMatch(Direction::Next); });
    on(ui_->previousMatchButton, [this] { OnStepMatch(Direction::Previous); });
    on(ui_->nextDuplicateButton, [this] { OnStepDuplicate(Direction::Next); });
    on(ui_->previousDuplicateButton, [this] { OnStepDuplicate(Direction::Previous); });
    on(ui_->selectAllButton, [this] { TickAll(true); });
    on(ui_->clearAllButton, [this] { TickAll(false); });
    on(ui_->mergeButton, &CMergeDlg::OnMerge);
    on(ui_->optionsButton, [this] { CMergeOptionsDlg(workspace_, this).Run(); });
    on(ui_->pageButton, &CMergeDlg::OnTurnPage);
    on(ui_->switchButton, &CMergeDlg::OnSwitch);
    on(ui_->autoMergeButton, &CMergeDlg::OnAutoMergeOnId);
    on(ui_->closeButton, &QDialog::reject);
}

void CMergeDlg::ShowSide(Side& side, int32_t rin) {
    // The old person is replaced even when loading fails, so the caption, panel, list and buttons
    // below have to cope with null.
    side.person = LoadIndividual(rin, Level::Full);
    QString caption = side.caption;
    if (side.person) {
        LoadParents(*side.person, Level::Names);
        LoadMarriages(*side.person, Level::Names);
        caption += QString(" - %1").arg(workspace_.options.DisplayedRin(rin));
    }
    side.group->setTitle(caption);
    side.panel->Show(side.person);
    ListMarriages(side);
    // Only a new duplicate resets the ticks here. A new primary leaves them as they were, so a
    // caller that changes the primary alone and wants fresh defaults calls TickDefaults itself, as
    // OnSearch does.
    if (&side == &duplicate_) TickDefaults();
    EnableButtons();
}

void CMergeDlg::ShowPair(MatchPair pair) {
    // The primary goes first, because showing the duplicate compares it with the primary to set
    // the ticks. In the other order they would be the gaps of the former primary.
    ShowSide(primary_, pair.primary);
    ShowSide(duplicate_, pair.duplicate);
}

void CMergeDlg::ListMarriages(const Side& side) {
    using platform::FromStored;
    const AppOptions& options = workspace_.options;
    std::vector<QStringList> lines;
    // The number of lines so far is also the index of the next marriage, and the first null ends
    // the list. Line n is therefore marriage n of the person, which PlanOfTicks relies on.
    while (const MarriagePtr marriage =
               side.person ? side.person->GetMarriage(std::ssize(lines)) : nullptr) {
        const IndividualPtr spouse = marriage->SpouseOf(side.Rin());
        lines.push_back({QString::number(options.DisplayedMrin(marriage->mrin)),
                         spouse ? FromStored(FormatIndividualName(*spouse, options)) : QString(),
                         FromStored(GetEventDateText(marriage->marriage)),
                         FromStored(FitDatePlace(marriage->marriage))});
    }
    side.marriageList->SetLines(lines);
}

void CMergeDlg::TickDefaults() {
    // Without both people there is nothing to compare, so all boxes are cleared. The marriages are
    // selected in either case.
    const bool bothShown = primary_.person && duplicate_.person;
    duplicate_.panel->SetTicks(bothShown ? GapsOf(*primary_.person, *duplicate_.person)
                                         : MergeFields());
    duplicate_.marriageList->selectAll();
}

void CMergeDlg::TickAll(bool ticked) {
    // The complement of an empty set has every bit on, including those of fields without a box,
    // which SetTicks passes over.
    duplicate_.panel->SetTicks(ticked ? ~MergeFields() : MergeFields());
    if (ticked) {
        duplicate_.marriageList->selectAll();
    } else {
        duplicate_.marriageList->clearSelection();
    }
}

void CMergeDlg::EnableButtons() {
    const bool hasPrimary = primary_.person != nullptr;
    const bool hasDuplicate = duplicate_.person != nullptr;
    const bool pairShown = hasPrimary && hasDuplicate;
    const auto sexOf = [](const Side& side) { return korveld::KnownSex(side.person->Full().sex); };

    // The sexes are read only when both people are there, since sexOf dereferences them. Two
    // unknown sexes count as equal, but an unknown and a known one do not, and the user must first
    // edit one of them.
    ui_->mergeButton->setEnabled(pairShown && sexOf(primary_) == sexOf(duplicate_));
    ui_->switchButton->setEnabled(pairShown);
    ui_->pageButton->setEnabled(hasPrimary || hasDuplicate);
    // Stepping to another duplicate needs only the primary, so it works while the duplicate's side
    // is still empty.
    for (QPushButton* button :
         {ui_->primaryEditButton, ui_->nextDuplicateButton, ui_->previousDuplicateButton}) {
        button->setEnabled(hasPrimary);
    }
    for (QPushButton* button :
         {ui_->duplicateEditButton, ui_->selectAllButton, ui_->clearAllButton}) {
        button->setEnabled(hasDuplicate);
    }
}

bool CMergeDlg::OnMarriagesPage() const {
    return ui_->pages->currentWidget() == ui_->marriagesPage;
}

void CMergeDlg::OnSearch(Side& side) {
    const bool isPrimary = &side == &primary_;
    // The suggested person serves only while there is no primary. After that, a search starts from
    // whoever the side shows.
    const int32_t start = isPrimary && !side.person ? suggestedRin_ : side.Rin();
    CFindRecordDlg find(workspace_, {.start = start, .marriagesAllowed = false}, this);
    const bool chosen = find.Run();
    // Those on show may have been edited or deleted in the browse list.
    if (find.Changed()) {
        // This happens before the test of chosen, because changes made in the browse list stand
        // even if the user then cancels the search.
        edited_ = true;
        ShowPair(ShownPair());
    }
    if (!chosen) return;

    const int32_t rin = find.RecordNumber();
    // Compared after the reload above, so a person who was deleted from the other side counts as 0
    // there. Merging somebody with herself would end in deleting her.
    if (rin == (isPrimary ? duplicate_ : primary_).Rin()) {
        platform::Warn(text::kSameIndividual, text::kSameIndividualTitle);
        return;
    }
    // Searching for a duplicate clears the flag too, so only a primary search that directly
    // precedes the match step counts.
    primarySearched_ = isPrimary;
    ShowSide(side, rin);
    TickDefaults();
}

void CMergeDlg::OnEdit(Side& side) {
    CIndividualDlg editor(
        workspace_,
        {.rin = side.Rin(), .caption = text::kEditIndividual, .covers = ui_->mergeButton}, this);
    const bool saved = editor.Run();
    // Notes can change without the editor being saved. They count as an edit, but nothing on show
    // depends on them, so only a save reloads the side.
    edited_ |= saved || editor.NotesChanged();
    if (saved) ShowSide(side, side.Rin());
}

void CMergeDlg::OnStepDuplicate(Direction direction) {
    const MatchStep step =
        WhileBusy([&] { return StepDuplicate(ShownPair(), direction, workspace_.options); });
    primarySearched_ = false;
    stepping_ = true;
    // Only the duplicate is replaced, as this step keeps to the same primary. The ticks are set
    // anew for the new candidate.
    if (step.outcome == MatchStep::kFound) ShowSide(duplicate_, step.pair.duplicate);
    if (step.outcome == MatchStep::kNoMore) {
        platform::Warn(
            direction == Direction::Next ? text::kNoNextDuplicate : text::kNoPriorDuplicate,
            text::kAutoMatchTitle);
    }
}

void CMergeDlg::OnStepMatch(Direction direction) {
    // The step has to read primarySearched_ before it is cleared below. A repeated step then moves
    // on from the primary instead of trying her own candidates again.
    const MatchStep step = WhileBusy(
        [&] { return StepMatch(primary_.Rin(), primarySearched_, direction, workspace_.options); });
    primarySearched_ = false;
    stepping_ = true;
    if (step.outcome == MatchStep::kFound) ShowPair(step.pair);
    if (step.outcome == MatchStep::kNoMore) {
        platform::Warn(direction == Direction::Next ? text::kNoNextMatch : text::kNoPriorMatch,
                       text::kAutoMatchTitle);
    }
}

void CMergeDlg::OnSwitch() {
    primarySearched_ = false;
    // Both RINs are taken before either side changes. The people are reloaded instead of swapped,
    // since the check boxes belong to the duplicate's panel and need ticks for the new direction.
    ShowPair({.primary = duplicate_.Rin(), .duplicate = primary_.Rin()});
}

void CMergeDlg::OnTurnPage() {
    const bool toMarriages = !OnMarriagesPage();
    // The focus moves to the button first, because Qt would otherwise pass it on to some other
    // widget when the page that holds it is hidden.
    ui_->pageButton->setFocus();
    ui_->pages->setCurrentWidget(toMarriages ? ui_->marriagesPage : ui_->individualsPage);
    // The button names the page that the next press leads to, not the one on show.
    ui_->pageButton->setText(toMarriages ? text::kIndividualsPageButton
                                         : text::kMarriagesPageButton);
}

// Needs both people, which the enabled merge button ensures.
MergePlan CMergeDlg::PlanOfTicks() const {
    MergePlan plan{.fields = duplicate_.panel->Ticks(),
                   .appendNotes = workspace_.options.MrgNotes,
                   .keepMatchIndex = stepping_};
    // Ordinances that the user cannot see only fill gaps.
    if (!workspace_.options.ShowVesk) {
        const MergeFields gaps = GapsOf(*primary_.person, *duplicate_.person);
        for (size_t field = kFirstOrdinanceField; field < kMergeFieldCount; ++field) {
            // These fields have no box, so Ticks gave false for them, and their gaps would be lost
            // with the duplicate.
            plan.fields[field] = gaps[field];
        }
    }
    for (int line = 0; line < duplicate_.marriageList->topLevelItemCount(); ++line) {
        if (!duplicate_.marriageList->topLevelItem(line)->isSelected()) continue;
        plan.marriages.push_back(duplicate_.person->GetMarriage(line)->mrin);
    }
    return plan;
}

void CMergeDlg::OnMerge() {
    primarySearched_ = false;
    // Set before the outcome is known, because a merge that is refused halfway leaves its earlier
    // steps in the database.
    merged_ = true;
    const bool done = korveld::ChangeTogether(
        [this] { return MergeIndividuals(*primary_.person, *duplicate_.person, PlanOfTicks()); });
    // The focus leaves the merge button before the reload, which finds the duplicate gone and
    // disables that button.
    if (done) ui_->nextMatchButton->setFocus();
    ShowPair(ShownPair());
}

void CMergeDlg::OnAutoMergeOnId() {
    if (!platform::MayProceed(text::kAutoMergeWarning, platform::Icon::Warning,
                              text::kAutoMergeWarningTitle)) {
        return;
    }

    const int count = WhileBusy([this] { return AutoMergeOnId(workspace_.options); });
    merged_ |= count > 0;
    // The stepping is over, so a merge made before the next step does not ask to keep the match
    // index.
    stepping_ = false;
    // Either person on show may have been merged away, and her side then becomes empty.
    ShowPair(ShownPair());
    platform::Inform(platform::Format(text::kAutoMergeCount, count), text::kAutoMergeCompleteTitle);
}

}  // namespace marrowfen
