#pragma once

#include <memory>
#include <optional>

#include "app/widgets/dialog.h"
#include "platform/paged_document.h"
#include "reports/dialog/starting_person.h"
#include "reports/job/report_params.h"

namespace Ui {
class Reports;
}

namespace marrowfen {

class ReportPage;

struct ReportRequest {
    ReportKind kind;
    ReportParams params;
    platform::Medium medium;
};

// Chooses a report and its options. Reports that go to a text file are written from here.
class CReportsDlg : public Dialog {
    Q_OBJECT

public:
    CReportsDlg(Workspace& workspace, QWidget* parent);
    ~CReportsDlg() override;

    // What is left to print or preview once the dialog has closed.
    const std::optional<ReportRequest>& Request() const { return request_; }

private:
    void AddPage(const QString& label, const QString& iconName, ReportPage* page);
    ReportPage& CurrentPage() const;
    void ShowPage(int index);
    void UpdateButtons();

    void OnSelchangeReportType();
    void OnOK();
    void OnPreview();
    void StartReport(platform::Medium medium);

    Workspace& workspace_;
    StartingPerson start_;
    std::unique_ptr<Ui::Reports> ui_;
    std::optional<ReportRequest> request_;
};

}  // namespace marrowfen
