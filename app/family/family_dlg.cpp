/*
 * Puts the family held in family_ on the dialog's widgets, wires the buttons to the commands, and
 * keeps track of which of the five lists the user was in last. FillLists rewrites the widgets from
 * family_ and the history, and FocusOn must follow it, because the filling decides which lists are
 * enabled and MarkFocus then sets the buttons for the focused person. Commands read focus_ and
 * childIndex_ to know whom they act on, so both are kept when a button takes the focus.
 */
#include "app/family/family_dlg.h"

#include <QPainter>

#include "app/family/drop_down_list.h"
#include "app/model/family.h"
#include "app/model/workspace.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "res/help_contexts.h"
#include "res/strings/family.h"
#include "ui_family.h"

namespace marrowfen {
namespace {

using enum FamilyRole;

constexpr int kVisibleChildren = 10;
constexpr int kVisibleMarriages = 5;
constexpr LineList::Column kMarkColumn{3};
constexpr FamilyRole kRoles[] = {Primary, Father, Mother, Spouse, Child};

constexpr char kNoMark[] = " ";
constexpr char kHasChildrenMark[] = "<";
constexpr char kCameFromMark[] = "«";

// The christening stands in only when the birth has no date, and a leading "*" tells the two
// apart. A child that cannot be loaded gives an empty text.
QString BirthOrChristeningDate(int32_t rin) {
    const IndividualPtr child = LoadIndividual(rin, Level::Full);
    if (!child) return {};
    const CEvent& birth = child->detail->birth;
    const CEvent& christening = child->Full().christening;
    const bool christenedOnly = !HasDate(birth.date) && HasDate(christening.date);
    return platform::FromStored(christenedOnly ? "*" + GetEventDateText(christening)
                                               : GetEventDateText(birth));
}

// The lists must not shift about as arrows come and go.
void KeepPlaceWhenHidden(QWidget* widget) {
    // A layout normally gives the room of a hidden widget to its neighbours.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

CFamilyDlg::CFamilyDlg(Workspace& workspace, QWidget* parent)
    : Dialog(kHelpFamily, parent),
      workspace_(workspace),
      ui_(std::make_unique<Ui::FamilyForm>()),
      texts_(workspace.options, font()),
      historyAtOpening_(workspace.history),
      family_(FamilyGroup::OfPerson(workspace.CurrentRin())) {
    SetUp(*ui_);
    SetUpLists();
    ConnectCommands();
    // The copy for reject() is taken by now, so this can be undone. An empty history stays empty,
    // which keeps the back button hidden.
    if (!workspace.history.IsEmpty()) workspace.history.Append(workspace.Position().path);
    FillLists();
    FocusOn(Primary);
}

// Defined here because unique_ptr needs the complete Ui::FamilyForm to delete it, and the header
// only declares that type.
CFamilyDlg::~CFamilyDlg() = default;

// The primary may be 0, for a marriage with neither partner known; NearPerson then looks from
// number 1.
int32_t CFamilyDlg::ResultRin() const {
    return FamilyGroup::NearPerson(family_.primary).primary;
}

void CFamilyDlg::reject() {
    // The pedigree stays where it was, and so must the way back from it.
    if (!needsReload_) workspace_.history = historyAtOpening_;
    Dialog::reject();
}

// Only marks the role, as the list is already getting the focus. A button that takes the focus is
// not watched, so focus_ still names the list used before the click.
bool CFamilyDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const FamilyRole role : kRoles) {
            if (watched == ListOf(role)) MarkFocus(role);
        }
    }
    return Dialog::eventFilter(watched, event);
}

// The lines that join the primary to the parents.
void CFamilyDlg::paintEvent(QPaintEvent*) {
    // geometry() is in the parent's coordinates and the painter uses the dialog's, so the lines
    // meet the boxes only while all three boxes are direct children of the dialog.
    const QRect child = ui_->primaryLine->geometry();
    const QRect father = ui_->fatherLine->geometry();
    const QRect mother = ui_->motherLine->geometry();
    // Halfway across the gap: with the child's right edge at 200 and the father's left edge at
    // 240, the fork is at 220.
    const int fork = (child.right() + father.left()) / 2;

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(child.right(), child.center().y(), fork, child.center().y());
    painter.drawPolyline(QPolygon({{father.left(), father.center().y()},
                                   {fork, father.center().y()},
                                   {fork, mother.center().y()},
                                   {mother.left(), mother.center().y()}}));
}

void CFamilyDlg::SetUpLists() {
    for (QWidget* arrow : {ui_->backButton, ui_->fatherButton, ui_->motherButton}) {
        KeepPlaceWhenHidden(arrow);
    }
    spouses_ = new DropDownList(this);
    spouses_->List().SetShape({kMarkColumn, kNameColumn, kDateColumn}, kVisibleMarriages);
    connect(spouses_, &DropDownList::Closed, this, &CFamilyDlg::ChooseMarriage);
    connect(ui_->spousesButton, &QToolButton::clicked, this,
            [this] { spouses_->OpenBelow(*ui_->spouseLine); });

    LineList* children = ui_->childrenList;
    children->SetShape({kMarkColumn, kNameColumn, kDateColumn}, kVisibleChildren);
    connect(children, &LineList::doubleClicked, this, [this] { GoTo(Child); });
    // MarkFocus clears the selection when the focus goes to another list. Skipping the empty
    // selection keeps childIndex_, so the same child is selected on return.
    connect(children, &LineList::itemSelectionChanged, this, [this, children] {
        if (!children->selectedItems().isEmpty()) childIndex_ = children->CurrentLine();
    });

    for (const FamilyRole role : kRoles) {
        ListOf(role)->installEventFilter(this);
        if (auto* line = qobject_cast<PersonLine*>(ListOf(role))) {
            connect(line, &PersonLine::DoubleClicked, this, [this, role] { GoTo(role); });
        }
    }
}

void CFamilyDlg::ConnectCommands() {
    Bind(ui_->primaryButton, [this] { GoTo(focus_); });
    Bind(ui_->fatherButton, [this] { GoTo(Father); });
    Bind(ui_->motherButton, [this] { GoTo(Mother); });
    Bind(ui_->backButton, [this] { GoBack(); });
    Bind(ui_->searchButton, [this] { OnSearch(); });
    Bind(ui_->addFatherButton, [this] { OnAdd(Father); });
    Bind(ui_->addMotherButton, [this] { OnAdd(Mother); });
    Bind(ui_->addSpouseButton, [this] { OnAdd(Spouse); });
    Bind(ui_->addChildButton, [this] { OnAdd(Child); });
    // family_ is read at the click, not here, so the connections stay right when another family is
    // shown.
    Bind(ui_->marriageButton, [this] { OnMarriage(family_.mrin); });
    Bind(ui_->parentsMarriageButton, [this] { OnMarriage(family_.parents.mrin); });
    Bind(ui_->spouseOrderButton, [this] { OnSpouseOrder(); });
    Bind(ui_->childOrderButton, [this] { OnChildOrder(); });
    Bind(ui_->editButton, [this] { OnEdit(); });
    Bind(ui_->unlinkButton, [this] { OnUnlink(); });
    Bind(ui_->deleteButton, [this] { OnDelete(); });
    Bind(ui_->notesButton, [this] { OnNotes(); });
    // Not through Bind, as there is no focus to put back once the dialog closes.
    connect(ui_->closeButton, &QPushButton::clicked, this, &CFamilyDlg::reject);
}

// After any command, the focus is back in the family.
void CFamilyDlg::Bind(QAbstractButton* button, std::function<void()> command) {
    connect(button, &QAbstractButton::clicked, this, [this, command = std::move(command)] {
        command();
        // Read after the command has run, so a role that the command itself focused is the one
        // kept.
        FocusOn(focus_);
    });
}

void CFamilyDlg::FillLists() {
    ui_->primaryLine->SetTexts(texts_.NameOrUnknown(family_.primary));
    ui_->backButton->setVisible(!workspace_.history.IsEmpty());
    FillParents();
    FillMarriages();

    // Every refill goes back to the first child. A caller that wants to keep another one must set
    // childIndex_ again afterwards.
    childIndex_ = 0;
    ui_->childrenList->SetLines(ChildLines());
    ui_->childrenList->setEnabled(!family_.children.empty());
    ui_->childOrderButton->setEnabled(family_.children.size() > 1);
}

void CFamilyDlg::FillParents() {
    const korveld::Parents& parents = family_.parents;
    // With neither parent known, their empty places are the only way to the brothers and sisters.
    const bool bothUnknown = parents.mrin != 0 && parents.father == 0 && parents.mother == 0;
    // With parents' marriage 30, father 0 and mother 5, the father's line has the text for an
    // unknown person but is disabled, and he can be added. With the mother 0 too, both lines are
    // enabled. Without a marriage the lines are blank and disabled.
    const auto fill = [&](int32_t rin, PersonLine* line, QWidget* arrow, QWidget* addButton) {
        line->SetTexts(parents.mrin != 0 ? texts_.NameOrUnknown(rin) : QString());
        line->setEnabled(rin != 0 || bothUnknown);
        arrow->setVisible(rin != 0 && DLLHASPARENTS(rin));
        addButton->setEnabled(rin == 0 && family_.primary != 0);
    };
    fill(parents.father, ui_->fatherLine, ui_->fatherButton, ui_->addFatherButton);
    fill(parents.mother, ui_->motherLine, ui_->motherButton, ui_->addMotherButton);
    ShowMarriageButton(ui_->parentsMarriageButton, text::kParentsMarriageButton, parents.mrin);
}

// Also called alone after a marriage is edited, since it leaves the children and childIndex_ as
// they are.
void CFamilyDlg::FillMarriages() {
    const int32_t spouse = family_.Member(Spouse);
    ui_->spouseLine->SetTexts(family_.mrin != 0 ? texts_.NameOrUnknown(spouse) : QString(),
                              RecordTexts::MarriageDate(family_.mrin));
    ui_->spouseLine->setEnabled(spouse != 0);
    ui_->addSpouseButton->setEnabled(family_.primary != 0);
    ShowMarriageButton(ui_->marriageButton, text::kMarriageButton, family_.mrin);

    spouses_->List().SetLines(MarriageLines());
    spouses_->List().SetCurrentLine(family_.ChosenIndex());
    ui_->spousesButton->setEnabled(family_.marriages.size() > 1);
    ui_->spouseOrderButton->setEnabled(family_.marriages.size() > 1);
}

// One line for each entry of family_.marriages, in the same order, because ChooseMarriage uses the
// line number as an index into it.
std::vector<QStringList> CFamilyDlg::MarriageLines() const {
    std::vector<QStringList> lines;
    for (const int32_t mrin : family_.marriages) {
        lines.push_back({DLLHASCHILDREN(mrin, STORE_MARR) ? kHasChildrenMark : kNoMark,
                         texts_.NameOrUnknown(korveld::CoupleOf(mrin).PartnerOf(family_.primary)),
                         RecordTexts::MarriageDate(mrin)});
    }
    return lines;
}

std::vector<QStringList> CFamilyDlg::ChildLines(bool markCameFrom) const {
    std::vector<QStringList> lines;
    for (const int32_t rin : family_.children) {
        const bool cameFrom = markCameFrom && rin == workspace_.history.Last();
        // Only the kind of mark is chosen here: a child without children gets the blank, even when
        // the user came from there.
        const char* parentMark = cameFrom ? kCameFromMark : kHasChildrenMark;
        lines.push_back({DLLHASCHILDREN(rin, STORE_INDIV) ? parentMark : kNoMark, texts_.Name(rin),
                         BirthOrChristeningDate(rin)});
    }
    return lines;
}

void CFamilyDlg::ShowMarriageButton(QAbstractButton* button, const char* caption,
                                    int32_t mrin) const {
    button->setText(mrin != 0 ? QString(caption) + " - " + texts_.Mrin(mrin) : caption);
    button->setEnabled(mrin != 0);
}

QWidget* CFamilyDlg::ListOf(FamilyRole role) const {
    // Indexed by the value of the role, so the order here must be that of the FamilyRole
    // enumerators.
    QWidget* const lists[] = {ui_->primaryLine, ui_->fatherLine, ui_->motherLine, ui_->spouseLine,
                              ui_->childrenList};
    return lists[static_cast<int>(role)];
}

void CFamilyDlg::FocusOn(FamilyRole role) {
    // A disabled widget cannot take the focus, for example the children's list when it is empty.
    if (!ListOf(role)->isEnabled()) role = Primary;
    // Called directly because setFocus() sends no FocusIn event to a list that already has the
    // focus, and the buttons must still be brought up to date.
    MarkFocus(role);
    ListOf(role)->setFocus();
}

void CFamilyDlg::MarkFocus(FamilyRole role) {
    focus_ = role;
    for (const FamilyRole other : kRoles) {
        if (auto* line = qobject_cast<PersonLine*>(ListOf(other))) line->SetSelected(other == role);
    }
    if (role == Child) {
        ui_->childrenList->SetCurrentLine(childIndex_);
    } else {
        ui_->childrenList->clearSelection();
    }

    // FocusedRin() goes by focus_ and childIndex_, so this must come after both are settled.
    const bool isPerson = FocusedRin() != 0;
    // Only a marriage with neither partner known has no primary. The edit button then adds one,
    // through OnEdit.
    const bool addsPartner = role == Primary && !isPerson;
    ui_->editButton->setText(addsPartner ? text::kAddButton : text::kEditButton);
    ui_->editButton->setEnabled(isPerson || addsPartner);
    ui_->unlinkButton->setEnabled(isPerson && role != Primary);
    ui_->deleteButton->setEnabled(isPerson);
    ui_->notesButton->setEnabled(isPerson);
}

}  // namespace marrowfen
