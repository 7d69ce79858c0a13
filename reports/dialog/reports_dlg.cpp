/*
 * Lets the user pick a report: the list selects a page of the stack, and the buttons act on the
 * page in front. A page must accept its fields before the user can move to another or print.
 * StartReport() stores the page, leaves a request behind and closes the dialog, and the caller
 * reads the request afterwards. List rows and stack indexes are used interchangeably, so both must
 * stay in the same order.
 */
#include "reports/dialog/reports_dlg.h"

#include "app/model/workspace.h"
#include "reports/dialog/books_page.h"
#include "reports/dialog/family_group_page.h"
#include "reports/dialog/indented_chart_page.h"
#include "reports/dialog/individual_page.h"
#include "reports/dialog/lists_page.h"
#include "reports/dialog/pedigree_page.h"
#include "res/strings/report_dialogs.h"
#include "ui_reports.h"

namespace marrowfen {

CReportsDlg::CReportsDlg(Workspace& workspace, QWidget* parent)
    : Dialog(0, parent),
      workspace_(workspace),
      start_(workspace),
      ui_(std::make_unique<Ui::Reports>()) {
    SetUp(*ui_);
    AddPage("Pedigree", "report_pedigree", new PedigreePage(workspace, start_));
    AddPage("Group Sheet", "report_family_group", new FamilyGroupPage(workspace, start_));
    AddPage("Ancestry", "report_ancestry", new IndentedChartPage(RPT_ANCESTRY, workspace, start_));
    AddPage("Descendancy", "report_descendancy",
            new IndentedChartPage(RPT_DESCENDANCY, workspace, start_));
    AddPage("Individual", "report_individual", new IndividualPage(workspace, start_));
    AddPage("Lists", "report_lists", new ListsPage(workspace, start_));
    AddPage("Books", "report_books", new BooksPage(workspace, start_));

    // The pages came last, but Tab should reach them before the buttons.
    QWidget* lastOfPages = ui_->reportList->previousInFocusChain();
    // The focus chain is a ring, so walking back from the list comes to the last widget inside the
    // pages.
    while (!ui_->pages->isAncestorOf(lastOfPages))
        lastOfPages = lastOfPages->previousInFocusChain();
    // Each button goes directly after the same widget and pushes the earlier ones back, so Tab
    // meets them in reverse: Print, Preview, Close, Help.
    for (QWidget* button :
         {ui_->helpButton, ui_->closeButton, ui_->previewButton, ui_->printButton}) {
        setTabOrder(lastOfPages, button);
    }

    // The row signal is not connected yet, so this only marks the row, and ShowPage() has to be
    // called separately.
    ui_->reportList->setCurrentRow(workspace.options.lastReportPage);
    ShowPage(workspace.options.lastReportPage);
    ui_->reportList->setFocus();

    // Queued, so that the list has finished with a click before a page can object or ask.
    connect(ui_->reportList, &QListWidget::currentRowChanged, this,
            &CReportsDlg::OnSelchangeReportType, Qt::QueuedConnection);
    connect(ui_->printButton, &QPushButton::clicked, this, &CReportsDlg::OnOK);
    connect(ui_->previewButton, &QPushButton::clicked, this, &CReportsDlg::OnPreview);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

CReportsDlg::~CReportsDlg() = default;

void CReportsDlg::AddPage(const QString& label, const QString& iconName, ReportPage* page) {
    ui_->reportList->AddType(label, iconName);
    ui_->pages->addWidget(page);
    connect(page, &ReportPage::Changed, this, &CReportsDlg::UpdateButtons);
}

ReportPage& CReportsDlg::CurrentPage() const {
    return *static_cast<ReportPage*>(ui_->pages->currentWidget());
}

void CReportsDlg::ShowPage(int index) {
    workspace_.options.lastReportPage = index;
    ui_->pages->setCurrentIndex(index);
    UpdateButtons();
    CurrentPage().Enter();
}

void CReportsDlg::UpdateButtons() {
    const bool printable = CurrentPage().IsPrintable();
    ui_->printButton->setText(printable ? text::kPrintButton : text::kOkButton);
    ui_->previewButton->setEnabled(printable);
    SetHelpContext(CurrentPage().HelpContext());
}

void CReportsDlg::OnSelchangeReportType() {
    const int wanted = ui_->reportList->currentRow();
    // Resetting the row after a refusal signals again. With page 2 in front and row 4 refused, the
    // second call finds 2 and 2 and stops here, so the fields are not read twice.
    if (wanted == ui_->pages->currentIndex()) return;
    if (CurrentPage().ReadFields()) {
        ShowPage(wanted);
    } else {
        ui_->reportList->setCurrentRow(ui_->pages->currentIndex());
    }
}

void CReportsDlg::OnOK() {
    if (!CurrentPage().IsReadyToPrint()) return;
    // Cancelled matches neither branch, so the dialog stays open. FileWritten closes it without
    // setting request_, as nothing is left to print.
    const ReportPage::Destination destination = CurrentPage().ChooseDestination();
    if (destination == ReportPage::Destination::Printer) StartReport(platform::Medium::Paper);
    if (destination == ReportPage::Destination::FileWritten) accept();
}

void CReportsDlg::OnPreview() {
    if (CurrentPage().IsReadyToPrint()) StartReport(platform::Medium::Preview);
}

void CReportsDlg::StartReport(platform::Medium medium) {
    ReportParams params;
    // Store() writes to the options too, so it must come before SaveOptions().
    const ReportKind kind = CurrentPage().Store(params);
    request_ = {kind, std::move(params), medium};
    workspace_.SaveOptions();
    accept();
}

}  // namespace marrowfen
