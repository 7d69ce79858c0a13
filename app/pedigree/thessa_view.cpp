/*
 * Turns mouse, keys, buttons and workspace messages into moves through the pedigree. Navigation
 * ends in Load, which drops the selection, rebuilds the tree and resets the focus. Clicks and
 * hovers set describedBox_, from which ShowInfoBox fills and places the info box, and a selection
 * shuts out hovering. Box numbers mean something only within the current tree, so whatever is
 * needed from the old one, such as the path for the history, must be read before Load replaces it.
 */
#include "app/pedigree/thessa_view.h"

#include <QKeyEvent>
#include <utility>

#include "app/model/workspace.h"
#include "app/pedigree/info_box.h"
#include "app/pedigree/nav_button.h"
#include "app/pedigree/pedigree_painter.h"
#include "res/strings/pedigree.h"

namespace marrowfen {
namespace {

constexpr QSize kSmallestView(600, 360);
constexpr int kArrowsPerParent = 8;

}  // namespace

CThessaView::CThessaView(Workspace& workspace, QWidget* parent)
    : QWidget(parent), workspace_(workspace) {
    setAccessibleName(text::kPedigree);
    setMinimumSize(kSmallestView);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    CreateButtons();

    infoBox_ = new CInfoBox(workspace_.options, this);
    connect(infoBox_, &CInfoBox::StatusPaneChanged, this, &CThessaView::StatusPaneChanged);
    connect(infoBox_, &CInfoBox::Cancelled, this, &CThessaView::Deselect);
    connect(infoBox_, &CInfoBox::RelativePicked, this,
            [this](const UM_SYNCHISTORY& pick) { Handle(pick); });
    hoverTimer_.setSingleShot(true);
    connect(&hoverTimer_, &QTimer::timeout, this, &CThessaView::ShowHovered);

    workspace_.SetView(this);
    // Comes last, because loading ends in Refresh, which needs the buttons to exist.
    Handle(UM_GOTORIN{workspace_.StartIndividual()});
}

CThessaView::~CThessaView() {
    workspace_.RecordLastIndividual();
    workspace_.SetView(nullptr);
}

void CThessaView::Send(const ViewMessage& message) {
    // The type of the message picks the Handle overload, so a new kind of message needs a Handle
    // of its own to compile.
    std::visit([this](const auto& typed) { Handle(typed); }, message);
}

ViewPosition CThessaView::Position() const {
    return {.primaryRin = tree_.RinAt(0),
            .currentRin = tree_.RinAt(focus_.box),
            .currentMrin = tree_.MarriageAt(focus_.box),
            .path = tree_.PathTo(focus_.box)};
}

void CThessaView::paintEvent(QPaintEvent*) {
    if (!workspace_.IsDatabaseOpen()) return;
    const bool infoBoxHasKeys = infoBox_->isAncestorOf(window()->focusWidget());
    PedigreePainter painter(*this, tree_, workspace_.options);
    painter.PaintPedigree(
        workspace_.history.Size() + 1,
        {.focusedBox = focus_.onArrow ? kNoBox : focus_.box,
         .selectedBox = selectedBox_,
         .focusRectangle = workspace_.options.SelectOpt == INFOBOX_FAMILY && !infoBoxHasKeys});
    if (infoBox_->isVisible()) painter.DrawShadow(infoBox_->geometry());
}

void CThessaView::resizeEvent(QResizeEvent*) {
    // The info box's font and place both depend on the size of the view, so an open one is closed
    // rather than moved.
    Deselect();
    infoBox_->SetTextFont(Layout().InfoFont(font()));
    backButton_->setGeometry(Layout().BackButtonRect());
    for (int box = kFirstOuterBox; box < kBoxCount; ++box) {
        arrowButtons_[box - kFirstOuterBox]->setGeometry(Layout().ArrowRect(box));
    }
}

void CThessaView::mouseMoveEvent(QMouseEvent* event) {
    // A mouse that has not moved must not take the focus back from the keys.
    if (!isActiveWindow() || std::exchange(lastMouse_, event->pos()) == event->pos()) return;
    Hover(FilledBoxAt(event->pos()));
}

void CThessaView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Click(FilledBoxAt(event->pos()));
}

void CThessaView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int box = FilledBoxAt(event->pos());
    // Leaves out box 0, which is the primary already, as well as kNoBox.
    if (event->button() == Qt::LeftButton && box > 0) MakePrimary(box);
}

void CThessaView::leaveEvent(QEvent*) {
    hoverTimer_.stop();
}

void CThessaView::keyPressEvent(QKeyEvent* event) {
    keys_.Press(*event);
}

void CThessaView::keyReleaseEvent(QKeyEvent* event) {
    if (const auto key = keys_.Release(*event)) OnKey(*key);
}

void CThessaView::focusOutEvent(QFocusEvent* event) {
    hoverTimer_.stop();
    keys_.Forget();
    QWidget::focusOutEvent(event);
}

bool CThessaView::focusNextPrevChild(bool next) {
    if (infoBox_->ShowsFamily()) infoBox_->TakeFocus(next);
    // Tab counts as handled even when nothing takes the focus, so it does not leave the view.
    return true;
}

void CThessaView::Handle(const UM_BEGINMODAL& message) {
    // Modal states can nest. Only the outermost one notes the focus, and only if it was inside the
    // info box.
    if (modalDepth_++ == 0) {
        QWidget* focus = window()->focusWidget();
        focusBeforeModal_ = infoBox_->isAncestorOf(focus) ? focus : nullptr;
    }
    // Deselecting leaves no described box, so nothing comes back at the end. With keepSelection
    // the info box is merely hidden, and describedBox_ lets it be shown again.
    if (!message.keepSelection) return Deselect();
    hoverTimer_.stop();
    infoBox_->Hide();
    update();
}

void CThessaView::Handle(const UM_ENDMODAL&) {
    // An end without a beginning is ignored, and an inner end only counts down. The depth must be
    // 0 before ShowInfoBox runs, since it shows nothing while a modal state lasts.
    if (modalDepth_ == 0 || --modalDepth_ > 0) return;
    ShowInfoBox();
    if (focusBeforeModal_ && infoBox_->ShowsFamily()) focusBeforeModal_->setFocus();
    // The command may have changed the history.
    Refresh();
}

void CThessaView::Handle(const UM_GOTORIN& message) {
    const bool blank = message.rin == 0 || !workspace_.IsDatabaseOpen();
    if (blank || message.resetHistory) workspace_.history.Clear();
    Load(blank ? 0 : NearestLiveRin(message.rin));
}

void CThessaView::Handle(const UM_UPDATEINDIVIDUAL& message) {
    tree_.Update(message.rin);
    ShowInfoBox();
}

// The history stays only where the relative can be reached through the boxes on show.
void CThessaView::Handle(const UM_SYNCHISTORY& message) {
    const int box = describedBox_;
    NavigationHistory& history = workspace_.history;
    if (message.targetRin == tree_.RinAt(0)) return Deselect();

    if (message.kind == UM_SYNCHISTORY::kChild) {
        // Going to the person whom the history holds last is the same as going back, so the entry
        // is taken off instead of another being added.
        if (box == 0 && history.Last() == message.targetRin) return OnBackButton();
        if (box > 0 && tree_.RinAt(ChildBox(box)) == message.targetRin) {
            return MakePrimary(ChildBox(box));
        }
        history.Clear();
        return Load(message.targetRin);
    }

    const bool isPartnerInTree = message.mrin == tree_.MarriageAt(box);
    if (box == 0 || isPartnerInTree) {
        // For box 0 the path is empty and adds nothing. For the partner of box 1 it adds the old
        // primary, their child, so the back button leads there.
        history.Append(tree_.PathTo(box));
    } else {
        history.Clear();
    }
    Load(message.targetRin, isPartnerInTree ? message.mrin : 0);
}

// Reading 31 records takes no time that anyone could see, so nothing is kept from the last tree,
// and nothing on show can be out of date.
void CThessaView::Load(int32_t rin, int32_t spouseMrin) {
    // Must precede Build, since the selected and described boxes are numbers in the old tree.
    Deselect();
    IndividualPtr primary = LoadIndividual(rin, Level::Detail);
    // Keeps the marriage through which the person was reached, which a fresh primary does not get
    // from the tree.
    if (primary) primary->detail->spouseMrin = spouseMrin;
    tree_.Build(std::move(primary));
    SetFocusItem({});
}

void CThessaView::MakePrimary(int box) {
    if (!tree_.At(box)) return;
    // The path comes from the tree that Load is about to replace, so the history has to be
    // extended first.
    workspace_.history.Append(tree_.PathTo(box));
    Load(tree_.RinAt(box), tree_.MarriageAt(box));
}

void CThessaView::OnArrowButton(int box) {
    setFocus();
    const int arrow = box - kFirstOuterBox;
    // Boxes 15 to 22 are on the father's side, 23 to 30 on the mother's. Box 20 is arrow 5: the
    // father becomes the primary, the person moves to box 7 + 5 = 12, and the focus goes to box
    // 25, or to 26 if 25 is empty.
    MakePrimary(arrow < kArrowsPerParent ? FatherBox(0) : MotherBox(0));
    // The person beside the arrow is now one generation nearer; the focus goes on to a parent.
    const int movedTo = FirstBoxOf(kGenerations - 2) + arrow % kArrowsPerParent;
    if (const int parent = tree_.FirstParentBox(movedTo); parent != kNoBox) SetFocusItem({parent});
}

void CThessaView::OnBackButton() {
    setFocus();
    // On a 0 the tree stays as it is, and only the buttons are brought up to date.
    if (const int32_t rin = workspace_.history.Pop()) return Load(rin);
    Refresh();
}

void CThessaView::OnKey(Qt::Key key) {
    // The arrow is asked first, so that a key that presses it is not also taken as a move of the
    // focus.
    if (PressesArrow(tree_, focus_, key)) {
        OnArrowButton(focus_.box);
    } else if (key == Qt::Key_Left && focus_.box == 0) {
        OnBackButton();
    } else if (key == Qt::Key_Space) {
        // An empty box becomes kNoBox, which makes Click deselect.
        Click(tree_.At(focus_.box) ? focus_.box : kNoBox);
    } else if (key == Qt::Key_Return) {
        MakePrimary(focus_.box);
    } else if (key == Qt::Key_Escape) {
        Deselect();
    } else {
        MoveFocusTo(MoveFocus(tree_, focus_, key));
    }
}

// The keys take the selection along, or without one the hover.
void CThessaView::MoveFocusTo(FocusItem item) {
    // Without this, a key that cannot move the focus would click the selected box again and so
    // deselect it.
    if (item == focus_) return;
    SetFocusItem(item);
    if (item.onArrow) {
        Deselect();
    } else if (selectedBox_ != kNoBox) {
        Click(item.box);
    } else {
        Hover(item.box);
    }
}

void CThessaView::SetFocusItem(FocusItem item) {
    focus_ = item;
    Refresh();
    emit PositionChanged();
}

void CThessaView::Click(int box) {
    hoverTimer_.stop();
    // A second click on the selected box, or one beside the boxes, closes it.
    if (box == kNoBox || box == selectedBox_) return Deselect();
    // A family that the hover shows already stays as it is, at the spouse who was chosen.
    const bool shownAlready = box == describedBox_ && infoBox_->ShowsFamily() &&
                              workspace_.options.SelectOpt == INFOBOX_FAMILY;
    selectedBox_ = describedBox_ = box;
    SetFocusItem({box});
    if (!shownAlready) ShowInfoBox();
}

void CThessaView::Hover(int box) {
    const AppOptions& options = workspace_.options;
    if (options.FloaterOpt == INFOBOX_NONE || selectedBox_ != kNoBox) return;
    // While the timer runs, the box it waits for counts, otherwise the one described. Moving about
    // within one box therefore neither restarts the delay nor reopens the info box.
    if (hoverTimer_.isActive() ? box == hoverBox_ : box == describedBox_) return;

    Deselect();
    hoverBox_ = box;
    if (box == kNoBox) return;
    // The delay is in milliseconds; 0 shows the box without waiting.
    if (options.InfoTimeOut == 0) return ShowHovered();
    hoverTimer_.start(options.InfoTimeOut);
}

void CThessaView::ShowHovered() {
    describedBox_ = hoverBox_;
    SetFocusItem({hoverBox_});
    ShowInfoBox();
}

void CThessaView::ShowInfoBox() {
    // Comes before the returns, because callers rely on the repaint even when there is no info box
    // to show.
    update();
    if (describedBox_ == kNoBox || modalDepth_ > 0) return;
    const AppOptions& options = workspace_.options;
    const auto style =
        static_cast<InfoBoxStyle>(selectedBox_ == kNoBox ? options.FloaterOpt : options.SelectOpt);

    infoBox_->Hide();
    if (style == INFOBOX_NONE) return;
    // If Fill declines, the info box stays hidden, but the box still counts as described.
    if (!infoBox_->Fill(tree_.RinAt(describedBox_), tree_.MarriageAt(describedBox_), style)) return;
    infoBox_->move(Layout().CalcInfoBox(describedBox_, infoBox_->size(), infoBox_->FullHeight()));
    // The dates alone offer nothing to click, so a passing mouse can reach the box that they cover.
    infoBox_->setAttribute(Qt::WA_TransparentForMouseEvents,
                           style == INFOBOX_DATES && selectedBox_ == kNoBox);
    infoBox_->show();
}

// Also ends a hover, begun or shown.
void CThessaView::Deselect() {
    hoverTimer_.stop();
    // The timer is stopped before this test, because a hover that is still waiting has no
    // described box yet.
    if (describedBox_ == kNoBox) return;
    selectedBox_ = describedBox_ = kNoBox;
    infoBox_->Hide();
    update();
}

void CThessaView::CreateButtons() {
    backButton_ = new NavButton(NavButton::Direction::Back, this);
    backButton_->setObjectName("backButton");
    connect(backButton_, &NavButton::clicked, this, &CThessaView::OnBackButton);
    for (int box = kFirstOuterBox; box < kBoxCount; ++box) {
        auto* button = new NavButton(NavButton::Direction::Forward, this);
        button->setObjectName(QString("arrowButton%1").arg(box));
        // The box is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &NavButton::clicked, this, [this, box] { OnArrowButton(box); });
        arrowButtons_[box - kFirstOuterBox] = button;
    }
}

void CThessaView::Refresh() {
    backButton_->setVisible(!workspace_.history.IsEmpty());
    for (int box = kFirstOuterBox; box < kBoxCount; ++box) {
        NavButton& button = *arrowButtons_[box - kFirstOuterBox];
        button.setVisible(tree_.HasArrow(box));
        button.SetMarked(focus_ == FocusItem{box, true});
    }
    update();
}

int CThessaView::FilledBoxAt(QPoint point) const {
    // The test for kNoBox must come first: At would use -1 as an index.
    const int box = Layout().HitTestBox(point);
    return box != kNoBox && tree_.At(box) ? box : kNoBox;
}

}  // namespace marrowfen
