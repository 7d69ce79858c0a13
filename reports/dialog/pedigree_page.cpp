/*
 * Sets up a single, cascading or blank pedigree chart. The constructor fills the form from the
 * saved options and from entered_, and the type buttons decide which parts of it are enabled.
 * ReadFields collects the numbers in entered_, and Store starts from that copy and adds the
 * choices, so ReadFields has to succeed before Store.
 */
#include "reports/dialog/pedigree_page.h"

#include "app/model/workspace.h"
#include "app/widgets/form_values.h"
#include "corestore/korveld/chart_pages.h"
#include "reports/dialog/starting_person.h"
#include "ui_report_pedigree.h"

namespace marrowfen {
namespace {

constexpr int kHighestChart = 99999;
constexpr int kHighestPosition = 63;
// By PedChartType.
constexpr int kChartTypes[] = {PEDTYPE_SINGLE, PEDTYPE_CASCADING, PEDTYPE_BLANK};

}  // namespace

PedigreePage::PedigreePage(Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start), ui_(std::make_unique<Ui::ReportPedigree>()) {
    ui_->setupUi(this);
    ShowStartingPersonIn(ui_->startingPerson);

    const AppOptions& options = workspace.options;
    // Set before the fields are filled, because the generations field is shown from entered_ and
    // not from the options.
    entered_.generations = options.PedTotGens;
    ShowChoice({ui_->singleRadio, ui_->cascadingRadio, ui_->blankRadio}, options.PedChartType);
    ShowChoice({ui_->noIndexRadio, ui_->includeIndexRadio, ui_->indexOnlyRadio},
               options.PedIndexType);
    ui_->gensPerPageBox->setCurrentText(QString::number(options.PedGensPerPage));
    ShowNumber(ui_->firstChartEdit, entered_.firstChart);
    ShowNumber(ui_->sameAsPositionEdit, entered_.sameAsPosition);
    ShowNumber(ui_->sameAsChartEdit, entered_.sameAsChart);
    ShowNumber(ui_->contChartEdit, entered_.contChart);
    ShowNumber(ui_->generationsEdit, entered_.generations);
    checks_ = {{ui_->submitterCheck, &AppOptions::PedIncludeSubmit},
               {ui_->suppressRinsCheck, &AppOptions::PedSuppressRIN},
               {ui_->suppressMrinsCheck, &AppOptions::PedSuppressMRIN}};
    checks_.Show(options);

    // Two of the three buttons are enough, since every change of type switches at least one of
    // these on or off.
    for (QRadioButton* radio : {ui_->cascadingRadio, ui_->blankRadio}) {
        connect(radio, &QRadioButton::toggled, this, &PedigreePage::EnableForType);
    }
    // The buttons were set before the connections were made, so the first state has to be applied
    // here.
    EnableForType();
}

PedigreePage::~PedigreePage() = default;

void PedigreePage::EnableForType() {
    SetAllEnabled({ui_->indexGroup, ui_->startingPerson, ui_->chartsGroup, ui_->optionsGroup},
                  !ui_->blankRadio->isChecked());
    SetAllEnabled(
        {ui_->contChartLabel, ui_->contChartEdit, ui_->generationsLabel, ui_->generationsEdit},
        ui_->cascadingRadio->isChecked());
}

// Stops at the first number that is refused. Fields before it may already be in entered_, so the
// result is fit for Store only when this returns true.
bool PedigreePage::ReadFields() {
    return ReadIfEnabled(entered_.firstChart, ui_->firstChartEdit, 1, kHighestChart) &&
           ReadIfEnabled(entered_.sameAsPosition, ui_->sameAsPositionEdit, 1, kHighestPosition) &&
           ReadIfEnabled(entered_.sameAsChart, ui_->sameAsChartEdit, 1, kHighestChart) &&
           ReadIfEnabled(entered_.contChart, ui_->contChartEdit, 1, kHighestChart) &&
           ReadIfEnabled(entered_.generations, ui_->generationsEdit, 1, kMostGenerations);
}

ReportKind PedigreePage::Store(ReportParams& params) {
    AppOptions& options = workspace_.options;
    // The buttons have to stand in the order of kChartTypes, which is indexed with this value
    // below: cascading gives 1 and so PEDTYPE_CASCADING.
    options.PedChartType = ReadChoice({ui_->singleRadio, ui_->cascadingRadio, ui_->blankRadio});
    options.PedIndexType =
        ReadChoice({ui_->noIndexRadio, ui_->includeIndexRadio, ui_->indexOnlyRadio});
    options.PedGensPerPage = ui_->gensPerPageBox->currentText().toInt();
    checks_.Read(options);

    // Replaces the whole of params, so it has to come before the assignments below.
    params = entered_;
    params.type = kChartTypes[options.PedChartType];
    params.startRin = start_.Rin();
    // A blank chart takes 0, and ChooseMarriage is not called for it.
    params.mrin = params.type == PEDTYPE_BLANK ? 0 : start_.ChooseMarriage(this);
    params.gensPerPage = options.PedGensPerPage;
    // True for an index alone as well as for one with the charts, so the choice of index only sets
    // both flags.
    params.index = !ui_->noIndexRadio->isChecked();
    params.indexOnly = ui_->indexOnlyRadio->isChecked();
    // A single chart covers one page: with 4 generations per page its total is 4 too, whatever the
    // generations field holds.
    if (params.type == PEDTYPE_SINGLE) params.generations = params.gensPerPage;
    // Saved for a cascading chart only, so that the page count just given to a single chart does
    // not replace the saved total.
    if (params.type == PEDTYPE_CASCADING) options.PedTotGens = params.generations;
    return RPT_PEDIGREE;
}

}  // namespace marrowfen
