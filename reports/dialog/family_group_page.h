#pragma once

#include <memory>

#include "app/model/options.h"
#include "app/widgets/check_options.h"
#include "reports/dialog/report_page.h"
#include "res/help_contexts.h"

namespace Ui {
class ReportFamilyGroup;
}

namespace marrowfen {

class FamilyGroupPage : public ReportPage {
    Q_OBJECT

public:
    FamilyGroupPage(Workspace& workspace, StartingPerson& start);
    ~FamilyGroupPage() override;

    int HelpContext() const override { return kHelpFamilyGroup; }
    void Enter() override;
    bool ReadFields() override;
    bool IsReadyToPrint() override;
    ReportKind Store(ReportParams& params) override;

private:
    bool HasFamily() const { return ownMrin_ != 0 || parentsMrin_ != 0; }
    int32_t ChosenMrin() const;

    void OnTypeClicked();
    void OnFgrSearch();
    // The person is a child if that is preferred and possible, or if there is no other way.
    void SetFamily(int32_t rin, int32_t ownMrin, bool preferChild);
    void ReloadFamily();
    void UpdateControls();

    std::unique_ptr<Ui::ReportFamilyGroup> ui_;
    CheckOptions<AppOptions> checks_;
    bool entered_ = false;
    int generations_;
    int32_t rin_ = 0;  // 0 for a marriage without partners.
    int32_t ownMrin_ = 0;
    int32_t parentsMrin_ = 0;
};

}  // namespace marrowfen
