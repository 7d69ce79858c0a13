/*
 * Shows one individual's dates, and in the full form the spouses and children, in a panel floating
 * over the pedigree. Fill loads the person, sizes the form and calls ShowMarriage, which sets the
 * marriage on show and refills the lines and the children; a new choice in the combo box enters at
 * ShowMarriage too. The event filter sees keys and clicks before the controls do, and turns Enter
 * or a double click into RelativePicked. person_ and marriage_ are the shared state, which Hide
 * clears.
 */
#include "app/pedigree/info_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "app/model/name.h"
#include "app/pedigree/info_lines.h"
#include "app/pedigree/pedigree_painter.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "res/strings/pedigree.h"
#include "ui_info_box.h"

namespace marrowfen {
namespace {

using platform::FromStored;

constexpr int kWidthInDigits = 50;
constexpr int kVisibleChildren = 4;
constexpr int kMaxLineLength = 81;
constexpr int kMarriagesPane = 1;
constexpr int kChildrenPane = 2;
constexpr char kHasChildrenMark[] = "<";

QString PaneText(const char* label, int count) {
    return QString("%1 %2").arg(label).arg(count);
}

void ShowLine(const InfoLine& line, QLabel& label, QLabel& text) {
    label.setText(line.label);
    text.setText(FromStored(line.text));
}

}  // namespace

// The explicit hide() keeps the box from appearing together with its parent. SetTextFont runs
// before the signals are connected, and already needs the controls that setupUi makes.
CInfoBox::CInfoBox(const AppOptions& options, QWidget* parent)
    : QWidget(parent), options_(options), ui_(std::make_unique<Ui::InfoBox>()) {
    ui_->setupUi(this);
    hide();
    // The boxes that it covers must not feel the mouse.
    setAttribute(Qt::WA_NoMousePropagation);

    QTreeWidget& children = *ui_->childrenList;
    // Without this the style's minimum could make the narrow column of marks wider than
    // SetTextFont asks.
    children.header()->setMinimumSectionSize(0);
    SetTextFont(font());

    popupTimer_.setSingleShot(true);
    connect(&popupTimer_, &QTimer::timeout, ui_->spouseCombo, &QComboBox::showPopup);
    connect(ui_->spouseCombo, &QComboBox::currentIndexChanged, this, &CInfoBox::ShowMarriage);
    connect(&children, &QTreeWidget::doubleClicked, this, &CInfoBox::PickChild);
    ui_->spouseCombo->installEventFilter(this);
    children.installEventFilter(this);
}

CInfoBox::~CInfoBox() {
    // The controls outlive the form, and still get events as they go.
    ui_->spouseCombo->removeEventFilter(this);
    ui_->childrenList->removeEventFilter(this);
}

// The font comes first, since the column, the rows and the form are all measured with it. The
// family form is set just to learn its height, which FullHeight then reports whichever form is on
// show.
void CInfoBox::SetTextFont(const QFont& font) {
    setFont(font);
    QTreeWidget& children = *ui_->childrenList;
    children.setColumnWidth(0, 2 * fontMetrics().horizontalAdvance(kHasChildrenMark));
    // With rows of 20 pixels and a frame of 1, the list is 4 * 20 + 2 = 82 pixels high, and
    // further children are reached by scrolling.
    children.setFixedHeight(kVisibleChildren * RowHeight() + 2 * children.frameWidth());
    SetForm(INFOBOX_FAMILY);
    fullHeight_ = height();
}

bool CInfoBox::Fill(int32_t rin, int32_t mrin, InfoBoxStyle style) {
    person_ = LoadIndividual(rin, Level::Full);
    if (!person_) return false;
    LoadMarriages(*person_, Level::Names);
    const std::vector<MarriagePtr>& marriages = person_->detail->marriages;
    const auto wanted = std::ranges::find(marriages, mrin, &CMarriage::mrin);
    // A marriage that is not among this person's gives index 0, the first.
    const int index = wanted == marriages.end() ? 0 : static_cast<int>(wanted - marriages.begin());

    // The form must be set before ShowMarriage, because the lines are cut to the widths that the
    // labels have in it.
    SetForm(style);
    if (ShowsFamily()) {
        // Clearing, filling and selecting would each fire currentIndexChanged and load a marriage.
        // The signals are held back, and the one call below does the work, also in the form
        // without the combo box.
        const QSignalBlocker quiet(ui_->spouseCombo);
        FillSpouses();
        ui_->spouseCombo->setCurrentIndex(index);
    }
    ShowMarriage(index);
    return true;
}

// The focus moves to the view before the box is hidden, or Qt would pass it on by itself. Stopping
// the timer keeps a click still waiting from opening the list of a hidden box.
void CInfoBox::Hide() {
    if (isAncestorOf(window()->focusWidget())) parentWidget()->setFocus();
    popupTimer_.stop();
    ui_->spouseCombo->hidePopup();
    hide();
    person_.reset();
    marriage_.reset();
    emit StatusPaneChanged(kMarriagesPane, {});
    emit StatusPaneChanged(kChildrenPane, {});
}

// Asks isHidden, not isVisible: Fill needs the answer while the box itself may still be hidden,
// and isVisible would then be false for the panel too.
bool CInfoBox::ShowsFamily() const {
    return person_ && !ui_->familyPanel->isHidden();
}

void CInfoBox::TakeFocus(bool first) {
    if (first) return ui_->spouseCombo->setFocus(Qt::TabFocusReason);
    ui_->childrenList->setFocus(Qt::BacktabFocusReason);
}

void CInfoBox::paintEvent(QPaintEvent*) {
    const PedigreeColors colors(palette());
    QPainter painter(this);
    DrawRoundedBox(painter, rect(), {colors.filled.fill, colors.focused.border});
}

// Keys that the controls leave alone end here; they are not meant for the pedigree.
void CInfoBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) emit Cancelled();
}

// Tab goes from the spouses to the children and then out to the view; Shift+Tab goes the opposite
// way. Tab on the spouses makes both sides true, so TakeFocus(false) picks the children; Tab on
// the children makes them differ, so the focus leaves. Returning true tells Qt that the move is
// done.
bool CInfoBox::focusNextPrevChild(bool next) {
    if (next == ui_->spouseCombo->hasFocus()) {
        TakeFocus(!next);
    } else {
        parentWidget()->setFocus(Qt::TabFocusReason);
    }
    return true;
}

// True swallows the event, false lets the control have it. A double click on a child is left alone
// here, as the list reports it through its own signal.
bool CInfoBox::eventFilter(QObject* control, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return FilterEnter(control, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return control == ui_->spouseCombo &&
                   FilterSpouseClick(static_cast<QMouseEvent&>(*event));
        case QEvent::FocusOut:
            // The release of a key held now will arrive elsewhere, so its press must not linger
            // and pair with a later release.
            keys_.Forget();
            popupTimer_.stop();
            return false;
        default:
            return false;
    }
}

// The parts are shown or hidden first, because the height is taken from what remains. The width
// depends on the font alone: with digits 7 pixels wide it is 50 * 7 = 350, however long the names
// are.
void CInfoBox::SetForm(InfoBoxStyle style) {
    ui_->familyPanel->setVisible(style == INFOBOX_FAMILY);
    ui_->ordinanceLetters->setVisible(options_.ShowVesk);
    // A hidden widget's layouts do not keep up by themselves.
    for (QLayout* part : findChildren<QLayout*>()) part->invalidate();
    setFixedSize(kWidthInDigits * fontMetrics().horizontalAdvance('0'), sizeHint().height());
    // The lines are fitted to their labels, which must have their widths by then.
    layout()->activate();
}

// Items stand in the order of the marriages, so that a combo index is also the index that
// ShowMarriage gives to GetMarriage. An unknown spouse still takes an item, or the later ones
// would shift.
void CInfoBox::FillSpouses() {
    ui_->spouseCombo->clear();
    for (const MarriagePtr& marriage : person_->detail->marriages) {
        const IndividualPtr spouse = marriage->SpouseOf(person_->rin);
        ui_->spouseCombo->addItem(spouse ? NameOf(*spouse) : text::kUnknownSpouse);
    }
    emit StatusPaneChanged(kMarriagesPane,
                           PaneText(text::kMarriagesPane, ui_->spouseCombo->count()));
}

void CInfoBox::ShowMarriage(int index) {
    // The combo box may change its index while no person is loaded.
    if (!person_) return;
    marriage_ = person_->GetMarriage(index);
    FillLines();
    if (ShowsFamily()) FillChildren();
}

// The birth and marriage lines may use the full width. The death line shares its row with the
// ordinance letters, so it is fitted last, to what they leave: of 300 pixels, letters 45 wide
// leave 255.
void CInfoBox::FillLines() {
    const platform::ScreenTextMeasurer measurer(font());
    TextFit fit{kMaxLineLength, &measurer, ui_->marriageLine->width()};
    ShowLine(BirthLineOf(*person_, fit), *ui_->birthLabel, *ui_->birthLine);
    ui_->marriageLine->setText(marriage_ ? FromStored(MarriageLineOf(*marriage_, options_, fit))
                                         : QString());
    if (options_.ShowVesk) {
        const std::string letters = OrdinanceLettersOf(*person_, marriage_.get());
        ui_->ordinanceLetters->setText(FromStored(letters));
        fit.maxWidth -= measurer.TextWidth(letters);
    }
    ShowLine(DeathLineOf(*person_, fit), *ui_->deathLabel, *ui_->deathLine);
}

void CInfoBox::FillChildren() {
    QTreeWidget& list = *ui_->childrenList;
    list.clear();
    if (!marriage_) return emit StatusPaneChanged(kChildrenPane, {});

    // The children are loaded only when a marriage is shown in the full form. The rows keep their
    // order, since PickChild passes the row number to GetChild.
    LoadChildren(*marriage_, Level::Names);
    for (const IndividualPtr& child : marriage_->children) {
        // One store call for each child; a result of zero or less leaves the mark blank.
        const bool hasChildren = DLLHASCHILDREN(child->rin, STORE_INDIV) > 0;
        auto* row =
            new QTreeWidgetItem(&list, {hasChildren ? kHasChildrenMark : " ", NameOf(*child)});
        row->setSizeHint(0, {0, RowHeight()});
    }
    // A current row lets Enter pick a child at once. For an empty list the item is null, and
    // nothing is current.
    list.setCurrentItem(list.topLevelItem(0));
    emit StatusPaneChanged(kChildrenPane, PaneText(text::kChildrenPane, marriage_->childCount));
}

// Must serve both the list's height and each row's size hint, or the visible rows would not fill
// the list evenly. The division drops the fraction: a font height of 17 gives 85 / 4 = 21.
int CInfoBox::RowHeight() const {
    return fontMetrics().height() * 5 / 4;
}

// One width serves both the combo box and the list. With a mark column of 20 and a scroll bar of
// 14, a line of 300 pixels leaves 300 - 48 = 252 for the name.
QString CInfoBox::NameOf(const CIndividual& relative) const {
    // Beside a name stand the mark and the scroll bar, or the arrow of the combo box.
    const int beside =
        ui_->childrenList->columnWidth(0) + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const platform::ScreenTextMeasurer measurer(font());
    const TextFit fit = FitWidth(measurer, ui_->marriageLine->width() - beside);
    return FromStored(FormatIndividualName(relative, options_, fit));
}

// Both the press and the release of Enter are kept from the control, and the pick is made on the
// release. A release whose press was not seen here is swallowed without a pick.
bool CInfoBox::FilterEnter(const QObject* control, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return false;
    if (event.type() == QEvent::KeyPress) {
        keys_.Press(event);
    } else if (keys_.Release(event)) {
        control == ui_->spouseCombo ? PickSpouse() : PickChild();
    }
    return true;
}

// An open list would take the second click of a double click. So a click on the name, unlike one on
// the arrow, opens the list only when no second click has followed.
bool CInfoBox::FilterSpouseClick(const QMouseEvent& event) {
    // The arrow is taken to be as wide as the combo box is high. At 200 by 24 it starts at 176, so
    // a click at 180 goes to the combo box and opens the list directly.
    const int arrowLeft = ui_->spouseCombo->width() - ui_->spouseCombo->height();
    if (event.button() != Qt::LeftButton || event.position().x() >= arrowLeft) return false;
    if (event.type() == QEvent::MouseButtonDblClick) {
        // The first press of the pair has started the timer, which would otherwise open the list
        // after the pick.
        popupTimer_.stop();
        PickSpouse();
    } else {
        popupTimer_.start(QApplication::doubleClickInterval());
    }
    return true;
}

// Without a marriage, or when the spouse is unknown, nothing is emitted. The marriage's number
// goes along, so that the receiver knows through which marriage the relative was reached.
void CInfoBox::PickSpouse() {
    const IndividualPtr spouse = marriage_ ? marriage_->SpouseOf(person_->rin) : nullptr;
    if (spouse) emit RelativePicked({UM_SYNCHISTORY::kSpouse, spouse->rin, marriage_->mrin});
}

void CInfoBox::PickChild() {
    const int row = ui_->childrenList->currentIndex().row();
    const IndividualPtr child = marriage_ ? marriage_->GetChild(row) : nullptr;
    if (child) emit RelativePicked({UM_SYNCHISTORY::kChild, child->rin, marriage_->mrin});
}

}  // namespace marrowfen
