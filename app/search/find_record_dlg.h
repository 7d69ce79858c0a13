#pragma once

#include <memory>

#include "app/search/browse_window.h"
#include "app/search/find_request.h"
#include "app/widgets/dialog.h"

namespace Ui {
class FindRecordForm;
}

namespace marrowfen {

class Workspace;

// Chooses an individual or a marriage by its displayed number, or from a browse list.
class CFindRecordDlg : public Dialog {
    Q_OBJECT

public:
    CFindRecordDlg(Workspace& workspace, FindRequest request, QWidget* parent);
    ~CFindRecordDlg() override;

    // After OK: the number of a live record, and whether it is an MRIN.
    int32_t RecordNumber() const { return number_; }
    bool IsMarriage() const { return isMarriage_; }
    // Records can be edited and deleted in the browse list, so this matters after Cancel too.
    bool Changed() const { return changed_; }

    void accept() override;

private:
    // These four are about the kind of record that is selected.
    const PositionRange& Range() const { return isMarriage_ ? mrins_ : rins_; }
    const char* NumberWord() const;
    int32_t Displayed(int32_t number) const;
    int32_t Internal(int32_t displayed) const;

    void ReadRanges();
    void ShowKind(int32_t number);
    void SwitchKind(bool toMarriage);
    void Finish(int32_t number, bool isMarriage);
    void ResolveMarriage(int32_t mrin);
    void BrowseIndividuals();
    void BrowseMarriages();

    Workspace& workspace_;
    FindRequest request_;
    std::unique_ptr<Ui::FindRecordForm> ui_;
    PositionRange rins_;  // Empty for a kind that cannot be chosen.
    PositionRange mrins_;
    int32_t number_ = 0;
    bool isMarriage_;
    bool changed_ = false;
};

}  // namespace marrowfen
