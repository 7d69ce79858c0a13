#pragma once

#include <QButtonGroup>
#include <memory>

#include "reports/dialog/list_ranges.h"
#include "reports/dialog/prob_list_options_dlg.h"
#include "reports/dialog/report_page.h"

namespace Ui {
class ReportLists;
}

namespace marrowfen {

class ListsPage : public ReportPage {
    Q_OBJECT

public:
    ListsPage(Workspace& workspace, StartingPerson& start);
    ~ListsPage() override;

    int HelpContext() const override;
    bool IsPrintable() const override { return Kind() != RPT_FAMILY_REUNION; }
    Destination ChooseDestination() override;
    ReportKind Store(ReportParams& params) override;

private:
    ReportKind Kind() const;
    void EnableForList();
    void OnOptions();
    void StoreProblems(ReportParams& params);

    std::unique_ptr<Ui::ReportLists> ui_;
    QButtonGroup radios_;  // Their ids are the kinds.
    // The lists by RIN and by name share their ranges with the possible problems.
    RinRange rins_ = WholeRinRange();
    NameRange names_;
    ProblemRules problems_;
};

}  // namespace marrowfen
