/*
 * Edits the options of the reunion list: phone or address layout, whether to include everyone, and
 * a year that can be entered just while everyone is included.
 */
#include "reports/dialog/fam_reun_options_dlg.h"

#include "app/model/options.h"
#include "app/widgets/form_values.h"
#include "res/help_contexts.h"
#include "ui_reunion_options.h"

namespace marrowfen {
namespace {

constexpr int kEarliestYear = 100;
constexpr int kLatestYear = 2047;

}  // namespace

CFamReunOptionsDlg::CFamReunOptionsDlg(ProgramOptions& options, QWidget* parent)
    : Dialog(kHelpReunionOptions, parent),
      options_(options),
      ui_(std::make_unique<Ui::ReunionOptions>()) {
    SetUp(*ui_);
    ShowChoice({ui_->phoneRadio, ui_->addressRadio}, options.FamReunType);
    ui_->includeAllCheck->setChecked(options.FamReunAll);
    ShowNumber(ui_->yearEdit, options.FamReunYr);
    // Sets the starting state; the connection below handles later changes alone.
    ui_->yearEdit->setEnabled(options.FamReunAll);
    connect(ui_->includeAllCheck, &QCheckBox::toggled, ui_->yearEdit, &QWidget::setEnabled);
}

CFamReunOptionsDlg::~CFamReunOptionsDlg() = default;

void CFamReunOptionsDlg::accept() {
    // The year is checked before the other options are changed, so a bad one keeps the dialog open
    // with the layout and the include-all choice as they were.
    if (!ReadIfEnabled(options_.FamReunYr, ui_->yearEdit, kEarliestYear, kLatestYear)) return;
    options_.FamReunType = ReadChoice({ui_->phoneRadio, ui_->addressRadio});
    options_.FamReunAll = ui_->includeAllCheck->isChecked();
    Dialog::accept();
}

}  // namespace marrowfen
