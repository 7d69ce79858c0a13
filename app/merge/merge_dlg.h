#pragma once

#include <memory>

#include "app/merge/match_steps.h"
#include "app/merge/merger.h"
#include "app/widgets/dialog.h"

class QGroupBox;

namespace Ui {
class MergeForm;
}

namespace marrowfen {

class LineList;
class PersonPanel;
class Workspace;

// Shows a primary individual beside a duplicate, and merges the two.
class CMergeDlg : public Dialog {
    Q_OBJECT

public:
    // The first search for a primary starts at suggestedRin.
    CMergeDlg(Workspace& workspace, int32_t suggestedRin, QWidget* parent);
    ~CMergeDlg() override;

    // Warns the user as soon as the dialog is up.
    int exec() override;

    bool Merged() const { return merged_; }
    // Whether records were changed in any other way.
    bool Edited() const { return edited_; }

private:
    struct Side {
        int32_t Rin() const { return person ? person->rin : 0; }

        const char* caption;
        QGroupBox* group;
        PersonPanel* panel;
        LineList* marriageList;
        IndividualPtr person;  // With parents and marriages; null while the side is empty.
    };

    void SetUpSides();
    void ConnectCommands();
    // Reads the person anew. Somebody who no longer exists leaves the side empty.
    void ShowSide(Side& side, int32_t rin);
    void ShowPair(MatchPair pair);
    MatchPair ShownPair() const { return {primary_.Rin(), duplicate_.Rin()}; }
    void ListMarriages(const Side& side);
    void TickDefaults();
    void TickAll(bool ticked);
    void EnableButtons();
    bool OnMarriagesPage() const;

    void OnSearch(Side& side);
    void OnEdit(Side& side);
    void OnStepDuplicate(Direction direction);
    void OnStepMatch(Direction direction);
    void OnSwitch();
    void OnTurnPage();
    MergePlan PlanOfTicks() const;
    void OnMerge();
    void OnAutoMergeOnId();

    Workspace& workspace_;
    std::unique_ptr<Ui::MergeForm> ui_;
    int32_t suggestedRin_;
    Side primary_;
    Side duplicate_;
    bool primarySearched_ = false;  // The next match is then first looked for with this primary.
    bool stepping_ = false;         // The match index is in use.
    bool merged_ = false;
    bool edited_ = false;
};

}  // namespace marrowfen
