/*
 * Runs the page of the reports dialog for the two kinds of book, Ahnentafel and modified register.
 * The controls are filled from the saved options, and the generation count is read into a member
 * when the fields are checked. StoreOptions writes that member and the other choices back, for
 * printing as well as for a text file, so a check has to succeed before it is called.
 */
#include "reports/dialog/books_page.h"

#include "app/model/workspace.h"
#include "app/widgets/form_values.h"
#include "reports/books/book_text_file.h"
#include "reports/dialog/print_dest_dlg.h"
#include "reports/dialog/report_file.h"
#include "reports/dialog/starting_person.h"
#include "ui_report_books.h"

namespace marrowfen {
namespace {

// Each generation doubles an Ahnentafel's numbers, and these still fit 32 bits.
constexpr int kMostAhnentafelGenerations = 32;

}  // namespace

BooksPage::BooksPage(Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start), ui_(std::make_unique<Ui::ReportBooks>()) {
    ui_->setupUi(this);
    ShowStartingPersonIn(ui_->startingPerson);

    const AppOptions& options = workspace.options;
    ShowChoice({ui_->ahnentafelRadio, ui_->registerRadio}, options.BkType);
    ShowChoice({ui_->eliminateRadio, ui_->abbreviatedRadio, ui_->fullRepeatRadio},
               options.BkRepeat);
    ShowNumber(ui_->generationsEdit, options.BkGens);
    checks_ = {{ui_->sourceNotesCheck, &AppOptions::BkSourceNotes},
               {ui_->generalNotesCheck, &AppOptions::BkOtherNotes},
               {ui_->embedCheck, &AppOptions::BkEmbedNotes},
               {ui_->hideControlCheck, &AppOptions::BkSuppressCtrl},
               {ui_->indexCheck, &AppOptions::BkIndex},
               {ui_->newPageCheck, &AppOptions::BkNewPg},
               {ui_->suppressRinsCheck, &AppOptions::SuppressRINBk},
               {ui_->suppressMrinsCheck, &AppOptions::SuppressMRINBk}};
    checks_.Show(options);

    // With two radio buttons, one of them toggles at each change of choice, so listening to one is
    // enough.
    connect(ui_->registerRadio, &QRadioButton::toggled, this, &ReportPage::Changed);
    for (QCheckBox* check : {ui_->sourceNotesCheck, ui_->generalNotesCheck}) {
        connect(check, &QCheckBox::toggled, this, &BooksPage::EnableNoteChecks);
    }
    // The connections are made after the options were shown, so the starting state has to be set
    // by hand.
    EnableNoteChecks();
}

BooksPage::~BooksPage() = default;

ReportKind BooksPage::Kind() const {
    return ui_->registerRadio->isChecked() ? RPT_MODIFIED_REGISTER : RPT_AHNENTAFEL;
}

// Embedding applies to either kind of note, but hiding control text needs general notes.
void BooksPage::EnableNoteChecks() {
    const bool general = ui_->generalNotesCheck->isChecked();
    ui_->embedCheck->setEnabled(general || ui_->sourceNotesCheck->isChecked());
    ui_->hideControlCheck->setEnabled(general);
}

// Accepts the general limit for both books; the tighter Ahnentafel limit waits until printing,
// when the kind of book is settled.
bool BooksPage::ReadFields() {
    return ReadNumberInto(generations_, ui_->generationsEdit, 1, kMostGenerations);
}

bool BooksPage::IsReadyToPrint() {
    const int most = Kind() == RPT_AHNENTAFEL ? kMostAhnentafelGenerations : kMostGenerations;
    return ReadNumberInto(generations_, ui_->generationsEdit, 1, most);
}

ReportPage::Destination BooksPage::ChooseDestination() {
    CPrintDestDlg dialog(HelpContext(), this);
    if (!dialog.Run()) return Destination::Cancelled;
    if (!dialog.IsFileChosen()) return Destination::Printer;

    const ReportFile file = {BookName(Kind()), "txt", &AppOptions::BkPath, HelpContext()};
    const bool chosen = SaveReportFile(workspace_, file, this, [this](const std::string& path) {
        // The writer takes its settings from the workspace options, so the choices on the page
        // must be stored there first.
        StoreOptions();
        WriteBookTextFile(path, Kind(), start_.Rin(), workspace_.options);
    });
    return chosen ? Destination::FileWritten : Destination::Cancelled;
}

void BooksPage::StoreOptions() {
    AppOptions& options = workspace_.options;
    // Gives 0 for an Ahnentafel and 1 for a register, matching the order of the radio buttons in
    // the constructor. It relies on the two report kinds having consecutive values.
    options.BkType = Kind() - RPT_AHNENTAFEL;
    options.BkRepeat =
        ReadChoice({ui_->eliminateRadio, ui_->abbreviatedRadio, ui_->fullRepeatRadio});
    options.BkGens = generations_;
    checks_.Read(options);
}

ReportKind BooksPage::Store(ReportParams& params) {
    StoreOptions();
    // Just the starting person travels in the parameters; the other choices go into the options.
    params.startRin = start_.Rin();
    return Kind();
}

}  // namespace marrowfen
