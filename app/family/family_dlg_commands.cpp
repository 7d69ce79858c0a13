// The commands of the Family dialog that change the database.
#include "app/family/family_dlg.h"

#include "app/editors/edit_notes.h"
#include "app/editors/individual_dlg.h"
#include "app/editors/marriage_dlg.h"
#include "app/family/linking.h"
#include "app/family/marriage_list_dlg.h"
#include "app/family/order_dlg.h"
#include "app/model/deletion.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/change_group.h"
#include "res/strings/common.h"
#include "res/strings/family.h"
#include "ui_family.h"

namespace marrowfen {
namespace {

using enum FamilyRole;

// "Father for Ann REED-3".
QString HeadingFor(const FamilyGroup& family, FamilyRole role, const RecordTexts& texts) {
    if (role == Primary) return text::kIndividual;
    // Without a primary there is no name to give, so the marriage's number identifies the family.
    if (family.primary == 0) return text::kChildForMarriage + texts.Mrin(family.mrin);
    const QString name = texts.Name(family.primary);
    if (role == Father) return text::kFatherFor + name;
    if (role == Mother) return text::kMotherFor + name;
    return (role == Spouse ? text::kSpouseFor : text::kChildFor) + name;
}

}  // namespace

void CFamilyDlg::OnAdd(FamilyRole role) {
    if (!MayAdd(family_, role)) return;
    CIndividualDlg editor(workspace_, RequestToAdd(role), this);
    bool saved = false;
    std::optional<Link> link;
    // A person added here and then not linked is taken back: the two are one change.
    const bool stored = korveld::ChangeTogether(
        [&] {
            // Tells a new person from one who was there before. If the count goes from 100 to 101
            // and no link is made, the result is false and the person is taken back; if it stays
            // at 100, the editor's changes are kept.
            const int32_t individuals = DLLGETACTIVERECORDCOUNT(STORE_INDIV);
            saved = editor.exec() == Accepted;
            if (!saved) return true;
            link = LinkRelative(
                family_, role, editor.Rin(), [this](int32_t rin, MarriageFilter filter) {
                    return CMarriageListDlg(workspace_, rin, filter, {}, this).Choose();
                });
            return link || DLLGETACTIVERECORDCOUNT(STORE_INDIV) == individuals;
        },
        korveld::Keep::Nothing);
    // A link that was not stored must not choose the marriage or open its editor below.
    if (!stored) link.reset();
    // Comes before the return, as notes may have changed even when the editor was cancelled.
    if (editor.NotesChanged()) needsReload_ = true;
    if (!saved) return;
    // Refresh passes family_.mrin on as the preferred marriage, so the one just linked is shown
    // instead of the first.
    if (link && (role == Spouse || role == Child)) family_.mrin = link->mrin;
    Refresh(role);
    // Runs after the joint change has ended, so leaving this editor does not take back the new
    // person or the link.
    if (link && link->isNew && workspace_.options.EditMarr) OnMarriage(link->mrin);
}

IndividualRequest CFamilyDlg::RequestToAdd(FamilyRole role) {
    const QString heading = HeadingFor(family_, role, texts_);
    const char sex = SexFor(family_, role);
    IndividualRequest request{.caption = text::kAddPrefix + heading,
                              .surname = SurnameFor(family_, role),
                              .sex = sex,
                              .sexLocked = sex != 0,
                              .sexRequired = role != Child,
                              .family = ContextFor(role),
                              .covers = ui_->primaryButton};
    if (role != Primary) {
        // The heading is captured by value because the request outlives this function.
        request.searchExisting = [this, role, heading](QWidget* editor) {
            return SearchExisting(role, heading, editor);
        };
    }
    return request;
}

int32_t CFamilyDlg::SearchExisting(FamilyRole role, const QString& heading, QWidget* editor) {
    CFindRecordDlg find(
        workspace_, {.marriagesAllowed = false, .editAllowed = false, .kindWord = heading}, editor);
    const bool found = find.Run();
    // Records may be edited during a search that ends without a choice, so this does not depend on
    // `found`.
    if (find.Changed()) needsReload_ = true;
    // 0 means nobody: either nothing was picked or the person may not take this role.
    return found && CheckLinkCandidate(family_, role, find.RecordNumber()) ? find.RecordNumber()
                                                                           : 0;
}

FamilyContext CFamilyDlg::ContextFor(FamilyRole role) const {
    return {.primary = family_.primary,
            .offersPrimary = role != Primary,
            .lastChild = family_.children.empty() ? 0 : family_.children.back(),
            .isChild = role == Child,
            .childrenFocused = focus_ == Child};
}

void CFamilyDlg::OnEdit() {
    if (FocusedRin() == 0) return OnAdd(Primary);
    CIndividualDlg editor(workspace_,
                          {.rin = FocusedRin(),
                           .caption = text::kEditIndividual,
                           .family = ContextFor(focus_),
                           .covers = ui_->primaryButton},
                          this);
    // Refresh sets the index to 0. For the third child, 2 is kept here and put back below, and the
    // FocusOn that Bind calls after the command selects that line again.
    const int child = childIndex_;
    if (editor.exec() == Accepted) Refresh(focus_);
    if (editor.NotesChanged()) needsReload_ = true;
    childIndex_ = child;
}

void CFamilyDlg::OnMarriage(int32_t mrin) {
    CMarriageDlg editor(workspace_, mrin, this, ui_->primaryButton);
    if (editor.exec() == Accepted) {
        needsReload_ = true;
        // Enough after an edit, and unlike Refresh it keeps the user's place among the children.
        FillMarriages();
    } else if (editor.Deleted() && family_.primary == 0) {
        // The marriage was all that was on show, so there is no person to return to and a marriage
        // near it is shown.
        JumpTo(FamilyGroup::NearMarriage(mrin));
    } else if (editor.Deleted()) {
        Refresh();
    }
}

void CFamilyDlg::OnSpouseOrder() {
    COrderDlg order(family_, Spouse, MarriageLines(), family_.ChosenIndex(), this);
    // The family is read again to get the new order, with the marriage that was current in the
    // order dialog still chosen.
    if (order.Run()) Show(FamilyGroup::OfPerson(family_.primary, order.CurrentNumber()), Spouse);
}

void CFamilyDlg::OnChildOrder() {
    COrderDlg order(family_, Child, ChildLines(), childIndex_, this);
    if (!order.Run()) return;
    Refresh(focus_);
    // The lines come back from the order, which knows nothing of the way the user came.
    ui_->childrenList->SetLines(ChildLines(/*markCameFrom=*/false));
    // Must follow Refresh, which resets the index, and SetLines, which replaces the lines.
    // MarkFocus then selects the line if the children have the focus.
    childIndex_ = order.CurrentLine();
    MarkFocus(focus_);
}

void CFamilyDlg::OnUnlink() {
    if (!UnlinkRelative(family_, focus_, FocusedRin(), workspace_.options)) return;
    if (family_.primary != 0) {
        Refresh();
    } else {
        // No partner is there to stay with, so the dialog goes to the live person found from
        // number 1.
        JumpTo(FamilyGroup::NearPerson(1));
    }
}

void CFamilyDlg::OnDelete() {
    const int32_t rin = FocusedRin();
    if (!DeleteIndividual(rin, workspace_.options)) return;
    // Before Refresh, which sets the back button and the children's marks from the history.
    workspace_.history.DropThrough(rin);
    Refresh();
}

void CFamilyDlg::OnNotes() {
    FamilyContext context = ContextFor(focus_);
    // ContextFor leaves the primary out when the primary has the focus, but notes offer that
    // person in either case.
    context.offersPrimary = true;
    if (EditNotes(workspace_, FocusedRin(), this, context)) needsReload_ = true;
}

}  // namespace marrowfen
