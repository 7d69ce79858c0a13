/*
 * Lays out the facts of one person in a grid and shows them, with a check box for each fact if the
 * panel is to offer a choice. Build must run once before Show, as it makes the cells and files
 * them by merge field in cells_. Show, and each change of size, then fit the texts to the cells as
 * wide as they are at that moment. Ticks and SetTicks translate between the boxes and a set of
 * merge fields.
 */
#include "app/merge/person_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

#include "app/model/name.h"
#include "corestore/shared/queries.h"
#include "platform/qt/screen_text_measurer.h"
#include "res/strings/merge.h"

namespace marrowfen {
namespace {

enum Column { kHeadingColumn, kDateColumn, kPlaceColumn };

QLabel* NewPlainLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// `text` gives the stored text for a TextFit. What had to be shortened is whole in the tool tip.
void ShowFitted(QWidget* cell, int margin, auto text) {
    // Ordinance fields have no cell when Build left their rows out.
    if (!cell) return;
    const platform::ScreenTextMeasurer measurer(cell->font());
    const QString whole = platform::FromStored(text(TextFit{}));
    QString fitted = platform::FromStored(text(FitWidth(measurer, cell->width() - margin)));
    // Compared before the ampersands are doubled, or a text with "&" would count as shortened and
    // get a needless tool tip.
    cell->setToolTip(fitted == whole ? QString() : whole);
    cell->setAccessibleDescription(whole);
    // A check box takes a single "&" as the mark of a shortcut key, so "Smith & Son" is set as
    // "Smith && Son" and drawn with one.
    if (qobject_cast<QCheckBox*>(cell)) fitted.replace('&', "&&");
    // Both QLabel and QCheckBox have a text property, so the cell's type does not matter here.
    cell->setProperty("text", fitted);
}

}  // namespace

void PersonPanel::Build(const AppOptions& options, bool withCheckBoxes) {
    // Only the address is kept, so the options must outlive the panel. Names are formatted by what
    // they hold at the time of showing.
    options_ = &options;
    withCheckBoxes_ = withCheckBoxes;
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins({});
    grid_->setVerticalSpacing(2);
    const int dateWidth = fontMetrics().horizontalAdvance("Abt 28 May 1888/1889");
    grid_->setColumnMinimumWidth(kDateColumn, dateWidth + MarkWidth());
    grid_->setColumnMinimumWidth(kPlaceColumn, dateWidth);
    // All spare width goes to the places, which are the texts that profit from it.
    grid_->setColumnStretch(kPlaceColumn, 1);

    AddSingle(text::kNameRow, kNameField);
    for (size_t i = 0; i < kEventCount; ++i) {
        AddPair(text::kEventRows[i], EventDateField(i), text::kPlaceName);
    }
    AddSingle(text::kIdRow, kIdField);
    AddSingle(text::kSexRow, kSexField);
    for (size_t i = 0; options.ShowVesk && i < kOrdinanceCount; ++i) {
        AddPair(text::kOrdinanceRows[i], OrdinanceDateField(i), text::kTempleName);
    }
    AddSingle(text::kFatherRow, kParentsField);
    // The mother has no field of her own, because one tick takes both parents. Her label is
    // indented by the width of a check mark to line up with the father's name above.
    mother_ = NewPlainLabel(this);
    mother_->setAccessibleName(text::kMotherRow.name);
    mother_->setIndent(MarkWidth());
    Place(mother_, AddRow(text::kMotherRow, mother_), kDateColumn, 2);
}

int PersonPanel::MarkWidth() const {
    if (!withCheckBoxes_) return 0;
    return style()->pixelMetric(QStyle::PM_IndicatorWidth) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
}

// Rows are made in the order of reading, which Tab follows.
int PersonPanel::AddRow(const text::PanelRow& row, QWidget* firstCell) {
    // An empty QGridLayout already reports one row, so rowCount alone would leave row 0 unused.
    const int at = grid_->isEmpty() ? 0 : grid_->rowCount();
    auto* heading = new QLabel(row.heading, this);
    heading->setAccessibleName(row.name);
    heading->setBuddy(firstCell);
    grid_->addWidget(heading, at, kHeadingColumn);
    // As tall with check boxes as without, so that the two sides line up.
    grid_->setRowMinimumHeight(at, QCheckBox(row.heading).sizeHint().height());
    return at;
}

void PersonPanel::AddSingle(const text::PanelRow& row, size_t field) {
    // The cell is made before its row, since the heading needs it as its buddy.
    QWidget* cell = NewCell(field, row.name);
    Place(cell, AddRow(row, cell), kDateColumn, 2);
}

void PersonPanel::AddPair(const text::PanelRow& row, size_t dateField, const char* secondName) {
    QWidget* date = NewCell(dateField, QString(text::kDateName).arg(row.name));
    // Relies on the numbering of the merge fields, where the place or temple directly follows its
    // date.
    QWidget* second = NewCell(dateField + 1, QString(secondName).arg(row.name));
    const int at = AddRow(row, date);
    Place(date, at, kDateColumn, 1);
    Place(second, at, kPlaceColumn, 1);
}

QWidget* PersonPanel::NewCell(size_t field, const QString& name) {
    QWidget* cell =
        withCheckBoxes_ ? static_cast<QWidget*>(new QCheckBox(this)) : NewPlainLabel(this);
    cell->setAccessibleName(name);
    return cells_[field] = cell;
}

// Texts are fitted to their cells, so they must not widen them.
void PersonPanel::Place(QWidget* cell, int row, int column, int columnSpan) {
    // With its own width ignored, a long name cannot stretch the grid, which would change the very
    // width that the text was fitted to.
    cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid_->addWidget(cell, row, column, 1, columnSpan);
}

void PersonPanel::Show(IndividualPtr person) {
    person_ = std::move(person);
    // An empty side is greyed out as a whole, check boxes included.
    setEnabled(person_ != nullptr);
    ShowTexts();
}

void PersonPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowTexts();
}

void PersonPanel::ShowTexts() {
    // An empty person at full level lets the rows below read events and ordinances without a test
    // for null, and clears what the last person left.
    const CIndividual nobody(EmptyIndivRecord(), Level::Full);
    const CIndividual& person = person_ ? *person_ : nobody;
    const auto showText = [this](size_t field, const std::string& text) {
        // The text ignores the fit, so dates, temples, the ID and the sex are never shortened and
        // get no tool tip.
        ShowFitted(cells_[field], MarkWidth(), [&](const TextFit&) { return text; });
    };
    const auto showName = [this](QWidget* cell, const IndividualPtr& named) {
        ShowFitted(cell, MarkWidth(), [&](const TextFit& fit) {
            return named ? FormatIndividualName(*named, *options_, fit) : std::string();
        });
    };

    showName(cells_[kNameField], person_);
    for (size_t i = 0; i < kEventCount; ++i) {
        const CEvent& event = EventOf(person, i);
        showText(EventDateField(i), GetEventDateText(event));
        ShowFitted(cells_[PlaceField(i)], MarkWidth(),
                   [&](const TextFit& fit) { return FitDatePlace(event, fit); });
    }
    showText(kIdField, person.id);
    showText(kSexField, korveld::SexLetter(person.Full().sex));
    for (size_t i = 0; i < kOrdinanceCount; ++i) {
        showText(OrdinanceDateField(i), GetOrdinanceDateText(OrdinanceOf(person, i)));
        showText(TempleField(i), OrdinanceOf(person, i).temple);
    }
    const MarriagePtr parents = person.ParentsMarriage();
    showName(cells_[kParentsField], parents ? parents->husband : nullptr);
    showName(mother_, parents ? parents->wife : nullptr);
}

MergeFields PersonPanel::Ticks() const {
    MergeFields ticks;
    for (size_t field = 0; field < kMergeFieldCount; ++field) {
        const auto* box = qobject_cast<QCheckBox*>(cells_[field]);
        // False where there is no box, so a panel of plain labels yields an empty set.
        ticks[field] = box && box->isChecked();
    }
    return ticks;
}

void PersonPanel::SetTicks(const MergeFields& ticks) {
    for (size_t field = 0; field < kMergeFieldCount; ++field) {
        if (auto* box = qobject_cast<QCheckBox*>(cells_[field])) box->setChecked(ticks[field]);
    }
}

}  // namespace marrowfen
