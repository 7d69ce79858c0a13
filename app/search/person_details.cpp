/*
 * Fills the panel with one person's events, ordinances, parents and first two marriages.
 * ShowPerson loads the record once and hands it to a method for each group, and those for parents
 * and marriages load the relatives they need. Names and places are cut to the present width of
 * their labels, so a resize runs ShowPerson again for the same person. UseOptions has to come
 * first, because formatting names reads the options through a stored pointer.
 */
#include "app/search/person_details.h"

#include "app/model/name.h"
#include "app/search/record_texts.h"
#include "corestore/shared/queries.h"
#include "ui_person_details.h"

namespace marrowfen {
namespace {

constexpr int kPlaceCharacters = 32;

void ShowText(QLabel* label, std::string_view stored) {
    label->setText(platform::FromStored(stored));
}

void ShowEvent(QLabel* date, QLabel* place, const CEvent& event) {
    const platform::ScreenTextMeasurer measurer(place->font());
    ShowText(date, GetEventDateText(event));
    ShowText(place, FitDatePlace(event, FitWidth(measurer, place->width()), ","));
}

void ShowOrdinance(QLabel* date, QLabel* temple, const COrdinance& ordinance) {
    ShowText(date, GetOrdinanceDateText(ordinance));
    ShowText(temple, ordinance.temple);
}

}  // namespace

PersonDetails::PersonDetails(QWidget* parent)
    : QGroupBox(parent), ui_(std::make_unique<Ui::PersonDetailsForm>()) {
    ui_->setupUi(this);
    const int character = fontMetrics().averageCharWidth();
    // Widths are reckoned in average characters, so they follow the font: at 7 pixels a character,
    // the 32 characters for places ask for at least 224 pixels.
    ui_->layout->setColumnMinimumWidth(1, kDateColumn.characters * character);
    ui_->layout->setColumnMinimumWidth(2, kPlaceCharacters * character);
}

PersonDetails::~PersonDetails() = default;

void PersonDetails::UseOptions(const AppOptions& options) {
    // Only the address is kept. The ordinance labels are shown or hidden here once, while
    // ShowOrdinances fills them either way.
    options_ = &options;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->ordinancesSeparator, ui_->baptismLabel, ui_->baptismDate, ui_->baptismTemple,
             ui_->endowmentLabel, ui_->endowmentDate, ui_->endowmentTemple, ui_->sealingLabel,
             ui_->sealingDate, ui_->sealingTemple}) {
        widget->setVisible(options.ShowVesk);
    }
}

void PersonDetails::ShowPerson(int32_t rin) {
    const IndividualPtr person = LoadIndividual(rin, Level::Full);
    // On a failed load the previous person stays on view and rin_ stays with them, so Rin still
    // matches what the user sees.
    if (!person) return;
    rin_ = rin;
    const RecordTexts texts(*options_, font());
    // A group box title takes a single & as the mark of a shortcut key, so it is doubled to appear
    // as itself.
    setTitle(texts.Name(rin).replace("&", "&&"));
    ShowText(ui_->sexValue, korveld::SexLetter(person->Full().sex));
    ShowText(ui_->idValue, person->id);
    ShowEvents(*person);
    ShowOrdinances(person->Full());
    ShowParents(*person);
    ShowMarriages(*person);
}

// Places and names are fitted to the width that their labels have.
void PersonDetails::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ShowPerson(rin_);
}

void PersonDetails::ShowEvents(const CIndividual& person) {
    ShowEvent(ui_->birthDate, ui_->birthPlace, person.detail->birth);
    ShowEvent(ui_->christeningDate, ui_->christeningPlace, person.Full().christening);
    ShowEvent(ui_->deathDate, ui_->deathPlace, person.detail->death);
    ShowEvent(ui_->burialDate, ui_->burialPlace, person.Full().burial);
}

void PersonDetails::ShowOrdinances(const IndivFullDetails& details) {
    ShowOrdinance(ui_->baptismDate, ui_->baptismTemple, details.baptism);
    ShowOrdinance(ui_->endowmentDate, ui_->endowmentTemple, details.endowment);
    ShowOrdinance(ui_->sealingDate, ui_->sealingTemple, details.sealingToParents);
}

void PersonDetails::ShowParents(CIndividual& person) {
    // A missing parent writes empty text; without that, the labels would go on showing the parent
    // of the person before.
    const auto show = [this](QLabel* name, QLabel* date, const IndividualPtr& parent) {
        ShowName(name, parent);
        ShowText(date, parent ? GetEventDateText(parent->detail->birth) : "");
    };
    // The parents are loaded before ParentsMarriage is asked for, and at the Detail level because
    // their birth dates are read from detail.
    LoadParents(person, Level::Detail);
    const MarriagePtr parents = person.ParentsMarriage();
    show(ui_->fatherName, ui_->fatherDate, parents ? parents->husband : nullptr);
    show(ui_->motherName, ui_->motherDate, parents ? parents->wife : nullptr);
}

void PersonDetails::ShowMarriages(CIndividual& person) {
    const auto show = [&](QLabel* name, QLabel* date, const MarriagePtr& marriage) {
        ShowName(name, marriage ? marriage->SpouseOf(person.rin) : nullptr);
        ShowText(date, marriage ? GetEventDateText(marriage->marriage) : "");
    };
    // Names are enough here, since the date comes from the marriage and not from the spouse.
    LoadMarriages(person, Level::Names);
    // A person with more than two marriages has only the first two shown. With fewer, the marriage
    // may be null, and show then clears the labels.
    show(ui_->firstSpouseName, ui_->firstSpouseDate, person.GetMarriage(0));
    show(ui_->secondSpouseName, ui_->secondSpouseDate, person.GetMarriage(1));
}

void PersonDetails::ShowName(QLabel* label, const IndividualPtr& person) const {
    const platform::ScreenTextMeasurer measurer(label->font());
    const TextFit fit = FitWidth(measurer, label->width());
    ShowText(label, person ? FormatIndividualName(*person, *options_, fit) : "");
}

}  // namespace marrowfen
