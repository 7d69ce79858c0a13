/*
 * Shows one form for either of two indented charts and carries the user's entries back to the
 * saved options and the report. The kind given to the constructor picks the set of option members,
 * so both charts share all the code. ReadFields puts the two numbers in members, and Store passes
 * those members on as they are, so ReadFields has to succeed first.
 */
#include "reports/dialog/indented_chart_page.h"

#include "app/model/workspace.h"
#include "app/widgets/form_values.h"
#include "reports/dialog/starting_person.h"
#include "res/strings/report_dialogs.h"
#include "ui_report_indented_chart.h"

namespace marrowfen {
namespace {

constexpr int kWidestIndent = 9;

// Holds pointers to members rather than values, so that the same set serves to show the options
// and to write them back.
struct ChartOptions {
    int AppOptions::*generations;
    int AppOptions::*indent;
    bool AppOptions::*titles;
    bool AppOptions::*suppressRins;
};

ChartOptions OptionsOf(ReportKind kind) {
    if (kind == RPT_ANCESTRY) {
        return {&AppOptions::AncestryGens, &AppOptions::AncestryIndent, &AppOptions::AncestryTitle,
                &AppOptions::SuppressRINAnc};
    }
    // Every kind other than RPT_ANCESTRY ends up here.
    return {&AppOptions::DescendGens, &AppOptions::DescendIndent, &AppOptions::DescendTitle,
            &AppOptions::SuppressRINDesc};
}

}  // namespace

IndentedChartPage::IndentedChartPage(ReportKind kind, Workspace& workspace, StartingPerson& start)
    : ReportPage(workspace, start), kind_(kind), ui_(std::make_unique<Ui::ReportIndentedChart>()) {
    ui_->setupUi(this);
    ShowStartingPersonIn(ui_->startingPerson);
    if (kind == RPT_DESCENDANCY) ui_->chartGroup->setTitle(text::kDescendancyGroup);

    const ChartOptions keys = OptionsOf(kind);
    ShowNumber(ui_->generationsEdit, workspace.options.*keys.generations);
    ShowNumber(ui_->indentEdit, workspace.options.*keys.indent);
    checks_ = {{ui_->titlesCheck, keys.titles}, {ui_->suppressRinsCheck, keys.suppressRins}};
    checks_.Show(workspace.options);
}

IndentedChartPage::~IndentedChartPage() = default;

bool IndentedChartPage::ReadFields() {
    return ReadNumberInto(generations_, ui_->generationsEdit, 1, kMostGenerations) &&
           ReadNumberInto(indent_, ui_->indentEdit, 1, kWidestIndent);
}

ReportKind IndentedChartPage::Store(ReportParams& params) {
    AppOptions& options = workspace_.options;
    const ChartOptions keys = OptionsOf(kind_);
    options.*keys.generations = generations_;
    options.*keys.indent = indent_;
    checks_.Read(options);

    params.startRin = start_.Rin();
    params.generations = generations_;
    // Read from the options, so this has to follow checks_.Read, which brings them up to date with
    // the boxes.
    params.index = options.*keys.titles;
    return kind_;
}

}  // namespace marrowfen
