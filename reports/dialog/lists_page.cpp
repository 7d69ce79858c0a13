/*
 * Offers eight lists as radio buttons and turns the chosen one into report parameters or a text
 * file. The button ids are the report kinds, so the checked id leads straight to the table row
 * with the help context and the options flag. The page keeps the ranges and the problem rules,
 * which the option dialogs edit and Store hands over. The family reunion list is the one that
 * ChooseDestination writes to a file.
 */
#include "reports/dialog/lists_page.h"

#include "app/merge/merge_options_dlg.h"
#include "app/model/workspace.h"
#include "corestore/shared/record_ranges.h"
#include "reports/dialog/fam_reun_options_dlg.h"
#include "reports/dialog/list_range_dlgs.h"
#include "reports/dialog/report_file.h"
#include "reports/dialog/starting_person.h"
#include "reports/lists/contact_list.h"
#include "res/help_contexts.h"
#include "res/strings/report_dialogs.h"
#include "ui_report_lists.h"

namespace marrowfen {
namespace {

// The button is a pointer to a member, so that one constant table can serve each form that is
// built.
struct ListChoice {
    QRadioButton* Ui::ReportLists::*radio;
    int helpContext;
    bool hasOptions;
};

// In the order of the kinds, from RPT_UNLINKED.
constexpr ListChoice kLists[] = {
    {&Ui::ReportLists::unlinkedRadio, kHelpUnlinked, false},
    {&Ui::ReportLists::duplicatesRadio, kHelpDuplicates, true},
    {&Ui::ReportLists::byRinRadio, kHelpByRin, true},
    {&Ui::ReportLists::byAlphaRadio, kHelpByAlpha, true},
    {&Ui::ReportLists::problemsRadio, kHelpProblems, true},
    {&Ui::ReportLists::reunionRadio, kHelpReunion, true},
    {&Ui::ReportLists::ordinancesRadio, kHelpMissingOrdinances, false},
    {&Ui::ReportLists::sealingsRadio, kHelpMissingSealings, false},
};

}  // namespace

ListsPage::ListsPage(Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start),
      ui_(std::make_unique<Ui::ReportLists>()),
      problems_(ProblemRules::From(workspace.options)) {
    ui_->setupUi(this);
    ShowStartingPersonIn(ui_->startingPerson);
    int kind = RPT_UNLINKED;
    // Ids count up from RPT_UNLINKED in table order, which lets Kind() - RPT_UNLINKED find the row
    // again: the third button has the id RPT_UNLINKED + 2 and the row index 2. The table and the
    // kinds have to keep the same order.
    for (const ListChoice& list : kLists) radios_.addButton(*ui_.*list.radio, kind++);
    if (!workspace.options.ShowVesk) {
        ui_->veskLine->hide();
        ui_->ordinancesRadio->hide();
        ui_->sealingsRadio->hide();
    }
    // Some button has to be checked before Kind() is used, since checkedId is -1 without one and
    // would not give a row of kLists.
    ui_->unlinkedRadio->setChecked(true);
    // Called directly, because setChecked does not emit idClicked.
    EnableForList();

    connect(&radios_, &QButtonGroup::idClicked, this, &ListsPage::EnableForList);
    connect(ui_->optionsButton, &QPushButton::clicked, this, &ListsPage::OnOptions);
}

ListsPage::~ListsPage() = default;

ReportKind ListsPage::Kind() const {
    return static_cast<ReportKind>(radios_.checkedId());
}

int ListsPage::HelpContext() const {
    return kLists[Kind() - RPT_UNLINKED].helpContext;
}

void ListsPage::EnableForList() {
    ui_->optionsButton->setEnabled(kLists[Kind() - RPT_UNLINKED].hasOptions);
    ui_->startingPerson->setEnabled(Kind() == RPT_FAMILY_REUNION);
    // IsPrintable and HelpContext depend on the checked button, so their answers may have changed
    // too.
    emit Changed();
}

void ListsPage::OnOptions() {
    const AppOptions& options = workspace_.options;
    if (Kind() == RPT_DUPLICATES) {
        CMergeOptionsDlg dialog(workspace_, this);
        dialog.setWindowTitle(text::kDuplicatesReportOptions);
        dialog.Run();
    } else if (Kind() == RPT_BY_RIN) {
        CRinListRangeDlg(options, rins_, this).Run();
    } else if (Kind() == RPT_BY_ALPHA) {
        CAlphaListRangeDlg(names_, this).Run();
    } else if (Kind() == RPT_PROBLEMS) {
        CProbListOptionsDlg(options, problems_, rins_, names_, this).Run();
    } else if (Kind() == RPT_FAMILY_REUNION) {
        CFamReunOptionsDlg(workspace_.options, this).Run();
    }
}

ReportPage::Destination ListsPage::ChooseDestination() {
    if (IsPrintable()) return Destination::Printer;
    // Only the family reunion list gets this far, so the name, extension and directory can be
    // fixed.
    const ReportFile file = {text::kReunionListName, "lst", &AppOptions::FamReunPath,
                             HelpContext()};
    const bool chosen = SaveReportFile(workspace_, file, this, [this](const std::string& path) {
        WriteFamilyReunionList(path, start_.Rin(), workspace_.options);
    });
    return chosen ? Destination::FileWritten : Destination::Cancelled;
}

ReportKind ListsPage::Store(ReportParams& params) {
    params.startRin = rins_.start;
    params.endRin = rins_.end;
    params.alphaStart = names_.start;
    // An end of "Smith" becomes "Smith~", which sorts after "Smithson", so names that begin with
    // the end are included.
    params.alphaEnd = names_.EndKey();
    if (Kind() == RPT_PROBLEMS) StoreProblems(params);
    return Kind();
}

// This is where rules changed in the dialog reach the saved options. When the list goes by name,
// the two RIN parameters carry positions found from the name range, so this has to run after Store
// has put the record numbers there.
void ListsPage::StoreProblems(ReportParams& params) {
    problems_.StoreIn(workspace_.options);
    if (!problems_.byName) return;
    const auto [first, last] = korveld::PositionsOfNames(names_.start, names_.EndKey());
    params.startRin = first;
    params.endRin = last;
}

}  // namespace marrowfen
