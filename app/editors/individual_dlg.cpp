/*
 * Runs the form on one individual, from loading a record or an empty one to storing the result.
 * person_ holds the record, and its RIN decides whether Save adds or updates; Search for Existing
 * can replace it midway. Texts, events and ordinances sit in arrays whose indexes match those of
 * the record's own lists, so loading, saving and copying are loops over them. Save checks the
 * fields first, then reads the form into person_ and writes it, while notes are handled separately
 * through notes_.
 */
#include "app/editors/individual_dlg.h"

#include <algorithm>

#include "app/editors/edit_notes.h"
#include "app/editors/individual_store.h"
#include "app/editors/notes_subject.h"
#include "app/model/workspace.h"
#include "corestore/shared/queries.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/editors.h"
#include "ui_individual.h"

namespace marrowfen {
namespace {

struct EventKind {
    DateKind dateKind;
    const char* placeCaption;
    const char* noteTag;
};

// Indexed like EventOf(): birth, christening, death, burial. The same index picks the row in
// events_, so a change of order must be made in all three.
constexpr EventKind kEventKinds[kEventCount] = {
    {DATEKIND_EVENT, text::kBirthPlace, "BIRTH:"},
    {DATEKIND_EVENT, text::kChristeningPlace, "CHRISTENING:"},
    {DATEKIND_DEATH, text::kDeathPlace, "DEATH:"},
    {DATEKIND_EVENT, text::kBurialPlace, "BURIAL:"},
};

constexpr DateKind kOrdinanceKinds[kOrdinanceCount] = {DATEKIND_BAPTENDOW, DATEKIND_BAPTENDOW,
                                                       DATEKIND_SEALPARENTS};

// In the order of textEdits_.
template <typename Individual>
auto TextsOf(Individual& person) {
    // These point into the person, which must outlive the array. A const person gives pointers to
    // const, so the same list serves reading and writing.
    return std::array{&person.surname,  &person.given[0], &person.given[1],
                      &person.given[2], &person.title,    &person.id};
}

CIndividual PersonOrEmpty(int32_t rin) {
    return CIndividual(korveld::ReadIndividual(rin).value_or(EmptyIndivRecord()), Level::Full);
}

// The nearest field above the row, in the same column, that is not empty; null for none.
template <typename Row, size_t kCount, typename Field>
const Field* FilledAbove(const std::array<Row, kCount>& rows, size_t row, Field* Row::*column) {
    // The row is compared before it is lowered, so the search starts just above and no wrapped
    // index is used: from row 2 it looks at 1 and 0, from row 0 at nothing.
    while (row-- > 0) {
        if (!(rows[row].*column)->IsEmpty()) return rows[row].*column;
    }
    return nullptr;
}

}  // namespace

// Members are built in the order of their declaration: person_ needs request_, and notes_ needs
// person_. The base takes request.covers before the request is moved from.
CIndividualDlg::CIndividualDlg(Workspace& workspace, IndividualRequest request, QWidget* parent)
    : RecordDlg(workspace, kHelpIndividual, parent, request.covers),
      ui_(std::make_unique<Ui::IndividualForm>()),
      request_(std::move(request)),
      person_(PersonOrEmpty(request_.rin)),
      notes_(person_.rin) {
    SetUp(*ui_);
    SetUpFields();
    AddEditMenu({{ID_DITTO_LAST, text::kDittoLastItem},
                 {ID_DITTO_FATHER, text::kDittoFatherItem},
                 {ID_DITTO_MOTHER, text::kDittoMotherItem},
                 {ID_DITTO_OLDERSIBLING, text::kDittoOlderSiblingItem},
                 {ID_DITTO_DOWN, text::kDittoDownItem},
                 {ID_DITTO_PRIMARY, text::kDittoPrimaryItem}});
    connect(ui_->saveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->notesButton, &QPushButton::clicked, this, &CIndividualDlg::OnNotes);
    connect(ui_->searchButton, &QPushButton::clicked, this, &CIndividualDlg::OnSearchExisting);

    if (!request_.caption.isEmpty()) setWindowTitle(request_.caption);
    ui_->veskGroup->setVisible(workspace.options.ShowVesk);
    ui_->searchButton->setVisible(request_.searchExisting != nullptr);
    // The presets go in before ShowPerson(), which writes a stored person's own values over them.
    // The preset sex stays when neither the record nor a marriage gives one.
    ui_->surnameEdit->SetStored(request_.surname);
    ShowSex(request_.sex);
    if (person_.rin != 0) ShowPerson();
    StartAt(*ui_->surnameEdit);
}

CIndividualDlg::~CIndividualDlg() = default;

void CIndividualDlg::SetUpFields() {
    textEdits_ = {ui_->surnameEdit, ui_->given1Edit, ui_->given2Edit,
                  ui_->given3Edit,  ui_->titleEdit,  ui_->idEdit};
    events_ = {{{ui_->birthDateEdit, ui_->birthPlaceEdit},
                {ui_->christeningDateEdit, ui_->christeningPlaceEdit},
                {ui_->deathDateEdit, ui_->deathPlaceEdit},
                {ui_->burialDateEdit, ui_->burialPlaceEdit}}};
    ordinances_ = {{{ui_->baptismDateEdit, ui_->baptismTempleCombo},
                    {ui_->endowmentDateEdit, ui_->endowmentTempleCombo},
                    {ui_->sealingDateEdit, ui_->sealingTempleCombo}}};
    for (size_t i = 0; i < kEventCount; ++i) events_[i].date->SetKind(kEventKinds[i].dateKind);
    for (size_t i = 0; i < kOrdinanceCount; ++i) ordinances_[i].date->SetKind(kOrdinanceKinds[i]);

    // Tab stops at the chosen sex alone.
    for (QRadioButton* radio : ui_->sexBox->findChildren<QRadioButton*>()) {
        radio->setFocusPolicy(Qt::ClickFocus);
        connect(radio, &QRadioButton::toggled, this, [radio](bool chosen) {
            radio->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    ui_->sexBox->setEnabled(!request_.sexLocked);
    WatchFields(ui_->expandPlaceButton);
}

void CIndividualDlg::ShowPerson() {
    ui_->rinLabel->setText(
        QString::asprintf(text::kRinLabel, workspace_.options.DisplayedRin(person_.rin)));
    const auto texts = TextsOf(person_);
    for (size_t i = 0; i < texts.size(); ++i) textEdits_[i]->SetStored(*texts[i]);
    for (size_t i = 0; i < kEventCount; ++i) events_[i].Show(EventOf(person_, i));
    for (size_t i = 0; i < kOrdinanceCount; ++i) ordinances_[i].Show(OrdinanceOf(person_, i));

    // A person's marriages are chained by sex, so it must go on agreeing with the role in them.
    const char role = SexByMarriage(person_.rin);
    const char sex = korveld::KnownSex(person_.Full().sex);
    // The recorded sex wins over the role: somebody with none on record who is the husband in the
    // first marriage is shown as male.
    if (sex || role) ShowSex(sex ? sex : role);
    ui_->sexBox->setEnabled(!request_.sexLocked && !role);
}

void CIndividualDlg::ShowSex(char sex) {
    QRadioButton* radio = ui_->unknownRadio;
    if (sex == 'M') radio = ui_->maleRadio;
    if (sex == 'F') radio = ui_->femaleRadio;
    radio->setChecked(true);
}

char CIndividualDlg::ChosenSex() const {
    if (ui_->maleRadio->isChecked()) return 'M';
    return ui_->femaleRadio->isChecked() || !ui_->sexBox->isEnabled() ? 'F' : 0;
}

void CIndividualDlg::ReadTexts(CIndividual& person) const {
    const auto texts = TextsOf(person);
    for (size_t i = 0; i < texts.size(); ++i) *texts[i] = textEdits_[i]->Stored();
}

void CIndividualDlg::ReadForm() {
    ReadTexts(person_);
    char& sex = person_.Full().sex;
    // A stored sex is overwritten only when the choice differs from what KnownSex() reads in it. A
    // value that reads as unknown thus survives while ChosenSex() gives 0 as well.
    if (person_.rin == 0 || ChosenSex() != korveld::KnownSex(sex)) sex = ChosenSex();
    for (size_t i = 0; i < kEventCount; ++i) events_[i].SaveTo(EventOf(person_, i));
    for (size_t i = 0; i < kOrdinanceCount; ++i) ordinances_[i].SaveTo(OrdinanceOf(person_, i));
}

bool CIndividualDlg::IsComplete() const {
    // One name field with something in it is enough, but spaces alone do not count.
    const bool named = std::ranges::any_of(findChildren<NameEdit*>(), [](const NameEdit* edit) {
        return !platform::Trim(edit->Stored()).empty();
    });
    if (!named) {
        platform::Warn(text::kNameRequired);
        return false;
    }
    if (request_.sexRequired && !ChosenSex()) {
        platform::Warn(text::kSexRequired);
        return false;
    }
    return true;
}

bool CIndividualDlg::Store() {
    ReadForm();
    if (person_.rin != 0) return UpdateIndividual(person_);
    // On failure person_.rin is 0 again, so the dialog is still adding and Save can be tried once
    // more.
    if (!AddIndividual(person_, notes_)) return false;
    // Notes that were edited last as a draft have an owner now.
    if (notes_.HasNotes() && workspace_.DittoRin(DITTO_NOTES) == 0) {
        workspace_.SetDittoRin(DITTO_NOTES, person_.rin);
    }
    return true;
}

void CIndividualDlg::accept() {
    // Store() writes to the record store, so it comes after both checks. A refusal at any step
    // leaves the dialog open.
    if (CheckFieldExit() && IsComplete() && Store()) RecordDlg::accept();
}

void CIndividualDlg::done(int result) {
    // A draft that was not stored goes now, however long the caller keeps the dialog.
    notes_.SwitchTo(person_.rin);
    workspace_.SetDittoRin(DITTO_INDIV, person_.rin);
    RecordDlg::done(result);
}

void CIndividualDlg::OnNotes() {
    if (!CheckFieldExit()) return;
    // A copy, so that the notes tool gets a new person's typed names while person_ stays untouched
    // until Save.
    CIndividual named = person_;
    if (named.rin == 0) ReadTexts(named);
    const NotesSubject subject(notes_, named, workspace_.options, request_.family);
    const std::optional<size_t> event = CurrentEvent();
    // The |= keeps an earlier true and still runs the tool each time, as it does not
    // short-circuit. With the focus in the death place, the tag passed is DEATH:.
    notesChanged_ |= RunNotesTool(workspace_, subject, workspace_.options.EditNote,
                                  event ? kEventKinds[*event].noteTag : "", this);
    ReturnToField();
}

void CIndividualDlg::OnSearchExisting() {
    if (!LeaveFields()) return;
    const int32_t rin = request_.searchExisting(this);
    const IndividualPtr found = LoadIndividual(rin, Level::Full);
    if (!found) return;
    // From here Save updates the found record instead of adding one, since person_.rin is no
    // longer 0, and ShowPerson() replaces what was typed.
    person_ = *found;
    notes_.SwitchTo(rin);
    ShowPerson();
    // Otherwise Enter would search again, where the next step is to save.
    StartAt(*ui_->surnameEdit);
}

void CIndividualDlg::OnExpandPlace() {
    // An event field must be current here, for value() throws when CurrentEvent() finds none.
    const size_t event = CurrentEvent().value();
    std::optional<CEvent> last;
    if (const IndividualPtr source = DittoSource(ID_DITTO_LAST)) last = EventOf(*source, event);
    ExpandPlace(*events_[event].place, kEventKinds[event].placeCaption, std::move(last));
}

std::optional<size_t> CIndividualDlg::CurrentEvent() const {
    for (size_t i = 0; i < kEventCount; ++i) {
        if (CurrentField() == events_[i].date || CurrentField() == events_[i].place) return i;
    }
    return std::nullopt;
}

bool CIndividualDlg::CanDitto(DittoCommand command) const {
    return command == ID_DITTO_DOWN || DittoSource(command);
}

IndividualPtr CIndividualDlg::DittoSource(DittoCommand command) const {
    return LoadIndividual(command == ID_DITTO_LAST
                              ? workspace_.DittoRin(DITTO_INDIV)
                              : DittoRelative(command, request_.rin, request_.family),
                          Level::Full);
}

void CIndividualDlg::DittoField(DittoCommand command) {
    if (command != ID_DITTO_DOWN) {
        // There must be a source: RunDitto() asks CanDitto() before it passes a command on. The
        // pointer is a temporary that lives until DittoFrom() returns, so the reference stays
        // valid.
        DittoFrom(*DittoSource(command));
    } else if (const std::optional<size_t> event = CurrentEvent()) {
        DittoDownEvent(*event);
    } else {
        // In a name, title or ID field neither the events nor these rows match, and Ditto Down
        // copies nothing.
        for (size_t row = 0; row < kOrdinanceCount; ++row) {
            const OrdinanceRow& fields = ordinances_[row];
            if (CurrentField() == fields.date || CurrentField() == fields.temple) {
                return DittoDownOrdinance(row);
            }
        }
    }
}

void CIndividualDlg::DittoFrom(const CIndividual& source) {
    const QWidget* field = CurrentField();
    const auto texts = TextsOf(source);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (field == textEdits_[i]) textEdits_[i]->SetStored(*texts[i]);
    }
    for (size_t i = 0; i < kEventCount; ++i) events_[i].Ditto(field, EventOf(source, i));
    for (size_t i = 0; i < kOrdinanceCount; ++i) {
        ordinances_[i].Ditto(field, OrdinanceOf(source, i));
    }
}

// A date is copied as text, to be checked against what the lower field accepts.
void CIndividualDlg::DittoDownEvent(size_t row) {
    const EventRow& fields = events_[row];
    if (CurrentField() == fields.date) {
        // Blank rows are skipped: from burial, row 3, with no death or christening date, the birth
        // date is copied.
        const DateEdit* above = FilledAbove(events_, row, &EventRow::date);
        if (above) fields.date->SetStored(above->Stored());
    } else if (const PlaceEdit* above = FilledAbove(events_, row, &EventRow::place)) {
        // Copied as parts, not as text, so a division that the joined text could not give back is
        // kept.
        fields.place->Show(above->Parts());
    }
}

// A date brings its temple along, and the focus then passes over that too.
void CIndividualDlg::DittoDownOrdinance(size_t row) {
    const OrdinanceRow& fields = ordinances_[row];
    if (CurrentField() == fields.date) {
        const DateEdit* above = FilledAbove(ordinances_, row, &OrdinanceRow::date);
        // With no date above, the temple is left alone too.
        if (!above) return;
        fields.date->SetStored(above->Stored());
    }
    // The temple is looked for on its own, so it can come from another row than the date: for the
    // sealing, the endowment's date and, if that row has no temple, the baptism's.
    if (const TempleCombo* above = FilledAbove(ordinances_, row, &OrdinanceRow::temple)) {
        fields.temple->Show(above->Code());
        fields.temple->setFocus();
    }
}

}  // namespace marrowfen
