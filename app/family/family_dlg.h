#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/editors/individual_request.h"
#include "app/family/family_group.h"
#include "app/model/history.h"
#include "app/search/record_texts.h"
#include "app/widgets/dialog.h"

class QAbstractButton;

namespace Ui {
class FamilyForm;
}

namespace marrowfen {

class DropDownList;
class Workspace;

// Shows the family around the pedigree's focused individual, and lets the user walk through it and
// change it. Walking keeps the workspace's history, so the pedigree goes on from where it ended.
class CFamilyDlg : public Dialog {
    Q_OBJECT

public:
    // The focused box of the pedigree must hold somebody.
    CFamilyDlg(Workspace& workspace, QWidget* parent);
    ~CFamilyDlg() override;

    // Whether the user has moved or changed anything, so that the pedigree must be loaded again.
    bool NeedsReload() const { return needsReload_; }
    // Whom it should then show; 0 when nobody is left.
    int32_t ResultRin() const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Showing the family: family_dlg.cpp.
    void SetUpLists();
    void ConnectCommands();
    void Bind(QAbstractButton* button, std::function<void()> command);
    void FillLists();
    void FillParents();
    void FillMarriages();
    std::vector<QStringList> MarriageLines() const;
    // The mark of the child last visited goes with `markCameFrom`.
    std::vector<QStringList> ChildLines(bool markCameFrom = true) const;
    void ShowMarriageButton(QAbstractButton* button, const char* caption, int32_t mrin) const;
    QWidget* ListOf(FamilyRole role) const;
    void FocusOn(FamilyRole role);
    void MarkFocus(FamilyRole role);
    int32_t FocusedRin() const { return family_.Member(focus_, childIndex_); }

    // Moving through it: family_dlg_navigation.cpp.
    void Show(FamilyGroup family, FamilyRole focus = FamilyRole::Primary);
    void JumpTo(FamilyGroup family);
    void Refresh(FamilyRole focus = FamilyRole::Primary);
    void ChooseMarriage(int index);
    void GoTo(FamilyRole role);
    void GoBack();
    void OnSearch();

    // Changing it: family_dlg_commands.cpp.
    void OnAdd(FamilyRole role);
    IndividualRequest RequestToAdd(FamilyRole role);
    int32_t SearchExisting(FamilyRole role, const QString& heading, QWidget* editor);
    FamilyContext ContextFor(FamilyRole role) const;
    void OnEdit();
    void OnMarriage(int32_t mrin);
    void OnSpouseOrder();
    void OnChildOrder();
    void OnUnlink();
    void OnDelete();
    void OnNotes();

    Workspace& workspace_;
    std::unique_ptr<Ui::FamilyForm> ui_;
    DropDownList* spouses_ = nullptr;
    RecordTexts texts_;
    const NavigationHistory historyAtOpening_;
    FamilyGroup family_;
    FamilyRole focus_ = FamilyRole::Primary;  // The list that had the focus last.
    int childIndex_ = 0;
    bool needsReload_ = false;
};

}  // namespace marrowfen
