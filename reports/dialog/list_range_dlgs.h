// Each of these changes the range that it was given when the user presses OK.
#pragma once

#include <memory>

#include "app/widgets/dialog.h"
#include "reports/dialog/list_ranges.h"

namespace Ui {
class AlphaListRange;
class RinListRange;
}  // namespace Ui

namespace marrowfen {

struct FamilySettings;

class CRinListRangeDlg : public Dialog {
    Q_OBJECT

public:
    CRinListRangeDlg(const FamilySettings& settings, RinRange& range, QWidget* parent);
    ~CRinListRangeDlg() override;

    void accept() override;

private:
    const FamilySettings& settings_;
    RinRange& range_;
    std::unique_ptr<Ui::RinListRange> ui_;
};

class CAlphaListRangeDlg : public Dialog {
    Q_OBJECT

public:
    CAlphaListRangeDlg(NameRange& range, QWidget* parent);
    ~CAlphaListRangeDlg() override;

    void accept() override;

private:
    NameRange& range_;
    std::unique_ptr<Ui::AlphaListRange> ui_;
};

}  // namespace marrowfen
