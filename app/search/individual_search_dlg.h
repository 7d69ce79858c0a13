#pragma once

#include <memory>

#include "app/search/browse_window.h"
#include "app/search/find_request.h"
#include "app/search/record_texts.h"
#include "app/widgets/dialog.h"

namespace Ui {
class IndividualSearchForm;
}

namespace marrowfen {

class Workspace;

// The browse list of individuals, in the order of their numbers or of their names.
class CIndividualSearchDlg : public Dialog {
    Q_OBJECT

public:
    // The database must hold somebody.
    CIndividualSearchDlg(Workspace& workspace, const FindRequest& request, QWidget* parent);
    ~CIndividualSearchDlg() override;

    // After OK: who was chosen, or 0 when the last individual has been deleted.
    int32_t Rin() const { return chosen_; }
    bool Changed() const { return changed_; }

    void accept() override;

private:
    bool InNameOrder() const;
    QStringList LineOf(int32_t rin) const;
    void OpenList(BrowseOrder wanted, int32_t rin);
    void SwitchOrder(BrowseOrder wanted);
    void ShowInTypeAhead(int32_t rin);
    void OnTypeAhead(const QString& typed);
    void OnEdit();
    void OnNotes();
    void OnDelete();

    Workspace& workspace_;
    std::unique_ptr<Ui::IndividualSearchForm> ui_;
    RecordTexts texts_;
    int32_t chosen_ = 0;
    bool changed_ = false;
};

}  // namespace marrowfen
