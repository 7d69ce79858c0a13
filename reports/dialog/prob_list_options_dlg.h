#pragma once

#include <memory>

#include "app/widgets/dialog.h"
#include "reports/dialog/list_ranges.h"

namespace Ui {
class ProblemListOptions;
}

namespace marrowfen {

struct ProgramOptions;

// The options of the possible problems list, apart from the saved ones until the list is printed.
struct ProblemRules {
    static ProblemRules From(const ProgramOptions& options);
    void StoreIn(ProgramOptions& options) const;

    int motherLowest;
    int motherHighest;
    int fatherLowest;
    int fatherHighest;
    int spouseSpan;
    bool byName;
    bool checkVesk;
    bool checkOrder;
};

// OK changes the rules, and the range that belongs to the order chosen.
class CProbListOptionsDlg : public Dialog {
    Q_OBJECT

public:
    CProbListOptionsDlg(const FamilySettings& settings, ProblemRules& rules, RinRange& rins,
                        NameRange& names, QWidget* parent);
    ~CProbListOptionsDlg() override;

    void accept() override;

private:
    void ExchangeRangeTexts();
    bool ReadAges(ProblemRules& rules) const;
    // These change the range only when it is valid.
    bool TakeRins();
    bool TakeNames();

    const FamilySettings& settings_;
    ProblemRules& rules_;
    RinRange& rins_;
    NameRange& names_;
    std::unique_ptr<Ui::ProblemListOptions> ui_;
    // The range of the order that is not chosen.
    std::string heldStart_;
    std::string heldEnd_;
};

}  // namespace marrowfen
