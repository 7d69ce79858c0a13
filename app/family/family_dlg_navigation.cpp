// How the Family dialog moves from one family to another.
#include "app/family/family_dlg.h"

#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"

namespace marrowfen {

using enum FamilyRole;

// With nothing left to show, the dialog closes.
void CFamilyDlg::Show(FamilyGroup family, FamilyRole focus) {
    family_ = std::move(family);
    // Set before reject() can run below, which would otherwise put back the history from the
    // opening.
    needsReload_ = true;
    FillLists();
    FocusOn(focus);
    if (family_.IsEmpty()) reject();
}

// To a family from which the history does not lead back.
void CFamilyDlg::JumpTo(FamilyGroup family) {
    // Cleared first, because Show fills the back button and the children's marks from the history.
    workspace_.history.Clear();
    Show(std::move(family));
}

// After a change, which may have deleted the very person or marriage that was on show.
void CFamilyDlg::Refresh(FamilyRole focus) {
    // A marriage without partners is read again by its own number. If it has gained a partner,
    // OfMarriage makes that person the primary, and the history is still kept.
    const bool marriageAlone = family_.primary == 0 && korveld::ReadMarriage(family_.mrin);
    FamilyGroup fresh = marriageAlone ? FamilyGroup::OfMarriage(family_.mrin)
                                      : FamilyGroup::NearPerson(family_.primary, family_.mrin);
    // If primary 12 was deleted, NearPerson may return 13; the history led to 12, so it is
    // dropped. If nobody is left, both numbers can be 0, and Show closes the dialog.
    if (marriageAlone || fresh.primary == family_.primary) {
        Show(std::move(fresh), focus);
    } else {
        JumpTo(std::move(fresh));
    }
}

void CFamilyDlg::ChooseMarriage(int index) {
    // The list reports every closing, even by Escape. An unchanged choice must not refill the
    // lists, which would lose the place among the children.
    if (index != family_.ChosenIndex()) {
        family_ = FamilyGroup::OfPerson(family_.primary, family_.marriages[index]);
        FillLists();
    }
    FocusOn(Spouse);
}

void CFamilyDlg::GoTo(FamilyRole role) {
    NavigationHistory& history = workspace_.history;
    const int32_t rin = family_.Member(role, childIndex_);
    switch (role) {
        case Primary:
            break;
        case Father:
        case Mother:
            if (rin != 0) history.Push(family_.primary);
            // The parents' marriage is preferred so that the child stays in view. If the father
            // has marriages 18 and 30 and the child belongs to 30, then 30 is shown.
            Show(rin != 0 ? FamilyGroup::OfPerson(rin, family_.parents.mrin)
                          : FamilyGroup::OfMarriage(family_.parents.mrin));
            break;
        case Spouse:
            Show(FamilyGroup::OfPerson(rin, family_.mrin));
            break;
        case Child:
            // Going down to the child the user came from undoes one step; any other child leaves
            // that path, so it is cleared. Unknown parents added no step, so nothing is taken off
            // when leaving them.
            if (family_.primary != 0 && history.Last() == rin) {
                history.Pop();
            } else if (family_.primary != 0) {
                history.Clear();
            }
            Show(FamilyGroup::OfPerson(rin));
            break;
    }
}

void CFamilyDlg::GoBack() {
    if (const int32_t child = workspace_.history.Pop()) {
        Show(FamilyGroup::OfPerson(child));
    } else {
        Refresh(focus_);
    }
}

void CFamilyDlg::OnSearch() {
    // With no primary, the marriage is the starting point unless a child has the focus.
    const bool fromMarriage = family_.primary == 0 && focus_ != Child;
    CFindRecordDlg find(
        workspace_,
        {.start = fromMarriage ? family_.mrin : FocusedRin(), .marriageSelected = fromMarriage},
        this);
    if (find.Run()) {
        JumpTo(find.IsMarriage() ? FamilyGroup::OfMarriage(find.RecordNumber())
                                 : FamilyGroup::OfPerson(find.RecordNumber()));
    } else if (find.Changed()) {
        Refresh();
    }
}

}  // namespace marrowfen
