#pragma once

#include <memory>

#include "app/search/record_texts.h"
#include "app/widgets/dialog.h"

namespace Ui {
class MarriageSearchForm;
}

namespace marrowfen {

// The browse list of marriages.
class CMarriageSearchDlg : public Dialog {
    Q_OBJECT

public:
    // The database must hold a marriage.
    CMarriageSearchDlg(const AppOptions& options, QWidget* parent);
    ~CMarriageSearchDlg() override;

    // After OK: the marriage chosen.
    int32_t Mrin() const;

    void accept() override;

private:
    QStringList LineOf(int32_t mrin) const;

    std::unique_ptr<Ui::MarriageSearchForm> ui_;
    RecordTexts texts_;
};

}  // namespace marrowfen
