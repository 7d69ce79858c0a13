/*
 * Browses individuals by number or by name and lets them be edited, annotated or deleted on the
 * spot. The list reports its selection to the details panel, and Edit, Notes and Delete act on the
 * person shown there, while accept takes the highlighted line. Typing moves the list, and a pick
 * in the list writes back into the type-ahead field. Both the first opening and a change of order
 * go through OpenList, which also records the order in the options.
 */
#include "app/search/individual_search_dlg.h"

#include "app/editors/edit_notes.h"
#include "app/editors/individual_dlg.h"
#include "app/model/deletion.h"
#include "app/model/workspace.h"
#include "app/search/name_lookup.h"
#include "app/widgets/line_list.h"
#include "corestore/korveld/indexes.h"
#include "res/help_contexts.h"
#include "res/strings/common.h"
#include "res/strings/search.h"
#include "ui_individual_search.h"

namespace marrowfen {
namespace {

constexpr int kNameLength = 40;
constexpr LineList::Column kIdColumn{.characters = 14};

}  // namespace

CIndividualSearchDlg::CIndividualSearchDlg(Workspace& workspace, const FindRequest& request,
                                           QWidget* parent)
    : Dialog(kHelpBrowseIndividuals, parent),
      workspace_(workspace),
      ui_(std::make_unique<Ui::IndividualSearchForm>()),
      texts_(workspace.options, font()) {
    SetUp(*ui_);
    setWindowTitle(text::kSearchFor + request.kindWord);
    // The panel reads these options whenever it shows a person, so they are set before OpenList
    // below can select anybody.
    ui_->details->UseOptions(workspace.options);
    ui_->editButton->setEnabled(request.editAllowed);
    ui_->deleteButton->setEnabled(request.editAllowed);

    BrowseList* list = ui_->list;
    const bool showsIds = workspace.options.AppendVal == APPEND_ID;
    list->View().setHeaderHidden(true);
    list->View().SetShape({showsIds ? kIdColumn : kNumberColumn, kNameColumn},
                          BrowseWindow::kLines);
    list->SetLineMaker([this](int32_t rin) { return LineOf(rin); });
    list->TakeKeysFrom(ui_->typeAheadEdit);

    using Self = CIndividualSearchDlg;
    connect(list, &BrowseList::Selected, ui_->details, &PersonDetails::ShowPerson);
    connect(list, &BrowseList::Picked, this, &Self::ShowInTypeAhead);
    connect(list, &BrowseList::DoubleClicked, this, &Self::accept);
    // textEdited reports only what the user types. The setText in ShowInTypeAhead does not emit
    // it, so a pick in the list does not send the list off again.
    connect(ui_->typeAheadEdit, &QLineEdit::textEdited, this, &Self::OnTypeAhead);
    connect(ui_->rinRadio, &QRadioButton::clicked, this, [this] { SwitchOrder(BrowseOrder::Rin); });
    connect(ui_->nameRadio, &QRadioButton::clicked, this,
            [this] { SwitchOrder(BrowseOrder::Name); });
    connect(ui_->editButton, &QPushButton::clicked, this, &Self::OnEdit);
    connect(ui_->notesButton, &QPushButton::clicked, this, &Self::OnNotes);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &Self::OnDelete);

    // Opened last, when the line maker and the connections are in place to serve whatever the list
    // shows and reports.
    OpenList(workspace.options.SortDef ? BrowseOrder::Name : BrowseOrder::Rin, request.start);
    ui_->typeAheadEdit->setFocus();
}

CIndividualSearchDlg::~CIndividualSearchDlg() = default;

void CIndividualSearchDlg::accept() {
    chosen_ = ui_->list->Highlighted();
    done(chosen_ != 0 ? Accepted : Rejected);
}

bool CIndividualSearchDlg::InNameOrder() const {
    return ui_->list->Order() == BrowseOrder::Name;
}

QStringList CIndividualSearchDlg::LineOf(int32_t rin) const {
    const AppOptions& options = workspace_.options;
    if (options.AppendVal != APPEND_ID) {
        return {QString::number(options.DisplayedRin(rin)), texts_.SurnameFirst(rin)};
    }
    // The ID has to come from the record itself. If that cannot be loaded the cell stays blank,
    // but the line keeps its two columns.
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    return {person ? platform::FromStored(person->id) : QString(), texts_.SurnameFirst(rin)};
}

// Without an alphabetical index, which a full disk can prevent, the order of numbers has to do.
void CIndividualSearchDlg::OpenList(BrowseOrder wanted, int32_t rin) {
    const bool byName = wanted == BrowseOrder::Name && !RangeOf(wanted).Empty();
    (byName ? ui_->nameRadio : ui_->rinRadio)->setChecked(true);
    ui_->list->Open(byName ? BrowseOrder::Name : BrowseOrder::Rin, rin);
    // Stores the order really used, not the one wanted. If SortDef is true but the index is empty,
    // byName is false, so SortDef becomes false and is saved; when nothing differs, nothing is
    // written.
    if (std::exchange(workspace_.options.SortDef, byName) != byName) workspace_.SaveOptions();
}

void CIndividualSearchDlg::SwitchOrder(BrowseOrder wanted) {
    // Opening at the panel's person keeps the user's place when the order changes. A click on the
    // order already in use only returns to the field.
    if (wanted != ui_->list->Order()) OpenList(wanted, ui_->details->Rin());
    ui_->typeAheadEdit->setFocus();
    ui_->typeAheadEdit->selectAll();
}

void CIndividualSearchDlg::ShowInTypeAhead(int32_t rin) {
    QLineEdit* edit = ui_->typeAheadEdit;
    if (InNameOrder()) {
        // The limit is set before the text because setText cuts its text to the limit in force.
        // The other way round, a name would be cut to the length allowed for a number.
        edit->setMaxLength(kNameLength);
        edit->setText(texts_.SurnameFirst(rin));
    } else {
        edit->setMaxLength(BrowseList::kNumberLength);
        edit->setText(QString::number(workspace_.options.DisplayedRin(rin)));
    }
    edit->selectAll();
}

void CIndividualSearchDlg::OnTypeAhead(const QString& typed) {
    // GoTo takes a position. In name order that has to be looked up in the index, but in number
    // order the internal RIN is the position itself.
    ui_->list->GoTo(InNameOrder() ? AlphaPositionOfName(platform::ToStored(typed))
                                  : workspace_.options.InternalRin(typed.toInt()));
}

void CIndividualSearchDlg::OnEdit() {
    const int32_t rin = ui_->details->Rin();
    CIndividualDlg editor(
        workspace_, {.rin = rin, .caption = text::kEditIndividual, .covers = ui_->buttonBox}, this);
    const bool saved = editor.exec() == Accepted;
    // Notes can change in the editor even when it is cancelled, so they are counted before the
    // early return.
    if (saved || editor.NotesChanged()) changed_ = true;
    if (!saved) return;
    ui_->list->Redraw();
    ui_->details->ShowPerson(rin);
    ShowInTypeAhead(rin);
}

void CIndividualSearchDlg::OnNotes() {
    // Neither the list nor the panel shows notes, so nothing is redrawn.
    if (EditNotes(workspace_, ui_->details->Rin(), this)) changed_ = true;
}

void CIndividualSearchDlg::OnDelete() {
    const int32_t rin = ui_->details->Rin();
    // The list stands on the index, which would otherwise have to be sorted all over again.
    const bool borrowsUpkeep = InNameOrder() && !workspace_.options.AlphaMnt;
    // Upkeep is switched on only if the options have it off, and goes off again before the early
    // return, so the setting is the same afterwards whether or not the deletion went ahead.
    if (borrowsUpkeep) DLLSETALPHASYNC(1);
    const bool deleted = DeleteIndividual(rin, workspace_.options);
    if (borrowsUpkeep) DLLSETALPHASYNC(0);
    if (!deleted) return;

    changed_ = true;
    workspace_.history.DropThrough(rin);
    if (DLLGETACTIVERECORDCOUNT(STORE_INDIV) == 0) {
        // Calls done directly, since accept would ask an empty list for its highlighted line.
        // chosen_ is still 0, which tells the caller that nobody is left.
        done(Accepted);
    } else {
        ui_->list->RecordDeleted(rin);
    }
}

}  // namespace marrowfen
