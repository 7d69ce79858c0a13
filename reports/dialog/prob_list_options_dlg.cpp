/*
 * Edits the rules and the range of the possible problems list, and touches the caller's values
 * only in accept. One pair of fields shows either record numbers or names, while the texts of the
 * other order wait in heldStart_ and heldEnd_. accept gathers the rules in a local set, checks the
 * ages, then checks and stores the range of the chosen order, and last replaces the caller's
 * rules. ProblemRules converts to and from the saved program options.
 */
#include "reports/dialog/prob_list_options_dlg.h"

#include <utility>

#include "app/model/options.h"
#include "app/widgets/form_values.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/report_dialogs.h"
#include "ui_problem_list_options.h"

namespace marrowfen {
namespace {

using Form = Ui::ProblemListOptions;

constexpr int kMostYears = 999;

// The constructor and ReadAges both walk this table, so a field added here is shown and read
// alike.
constexpr std::pair<QLineEdit * Form::*, int ProblemRules::*> kAgeFields[] = {
    {&Form::motherLowestEdit, &ProblemRules::motherLowest},
    {&Form::motherHighestEdit, &ProblemRules::motherHighest},
    {&Form::fatherLowestEdit, &ProblemRules::fatherLowest},
    {&Form::fatherHighestEdit, &ProblemRules::fatherHighest},
    {&Form::spanEdit, &ProblemRules::spouseSpan},
};

}  // namespace

ProblemRules ProblemRules::From(const ProgramOptions& options) {
    // The values follow the order in which ProblemRules declares its members, so the two have to
    // change together.
    return {options.PrMoLowest, options.PrMoHighest, options.PrFaLowest,  options.PrFaHighest,
            options.PrHWSpan,   options.PrSort != 0, options.PrCheckVesk, options.PrCheckMCOrder};
}

void ProblemRules::StoreIn(ProgramOptions& options) const {
    options.PrMoLowest = motherLowest;
    options.PrMoHighest = motherHighest;
    options.PrFaLowest = fatherLowest;
    options.PrFaHighest = fatherHighest;
    options.PrHWSpan = spouseSpan;
    options.PrSort = byName;
    options.PrCheckVesk = checkVesk;
    options.PrCheckMCOrder = checkOrder;
}

CProbListOptionsDlg::CProbListOptionsDlg(const FamilySettings& settings, ProblemRules& rules,
                                         RinRange& rins, NameRange& names, QWidget* parent)
    : Dialog(kHelpProblemOptions, parent),
      settings_(settings),
      rules_(rules),
      rins_(rins),
      names_(names),
      ui_(std::make_unique<Form>()),
      heldStart_(names.start),
      heldEnd_(names.end) {
    SetUp(*ui_);
    for (const auto& [edit, age] : kAgeFields) ShowNumber(*ui_.*edit, rules.*age);
    ui_->veskCheck->setChecked(rules.checkVesk);
    ui_->orderCheck->setChecked(rules.checkOrder);

    MakeRoomForRins({ui_->startEdit, ui_->endEdit}, settings);
    ShowNumber(ui_->startEdit, settings.DisplayedRin(rins.start));
    ShowNumber(ui_->endEdit, settings.DisplayedRin(rins.end));
    // Connected after the numbers are shown and before the order is chosen. When byName is set,
    // checking alphaRadio below then moves the numbers to the held texts and brings the names into
    // the fields.
    connect(ui_->alphaRadio, &QRadioButton::toggled, this,
            &CProbListOptionsDlg::ExchangeRangeTexts);
    ShowChoice({ui_->rinRadio, ui_->alphaRadio}, rules.byName);
}

CProbListOptionsDlg::~CProbListOptionsDlg() = default;

// Swaps the fields with the held texts, in either direction. With 1 and 250 in the fields and
// empty names held, the fields become empty and "1" and "250" are held; the next change of order
// brings them back.
void CProbListOptionsDlg::ExchangeRangeTexts() {
    ui_->startEdit->SetStored(std::exchange(heldStart_, ui_->startEdit->Stored()));
    ui_->endEdit->SetStored(std::exchange(heldEnd_, ui_->endEdit->Stored()));
}

// Fills the rules as it goes, so a refusal halfway leaves some of them changed. That is why accept
// passes a local set.
bool CProbListOptionsDlg::ReadAges(ProblemRules& rules) const {
    for (const auto& [edit, age] : kAgeFields) {
        if (!ReadNumberInto(rules.*age, *ui_.*edit, 0, kMostYears)) return false;
    }
    return true;
}

bool CProbListOptionsDlg::TakeRins() {
    // Text that is not a number becomes 0 here.
    const RinRange shown = {ui_->startEdit->text().toInt(), ui_->endEdit->text().toInt()};
    if (!IsInOrder(shown)) return false;
    const auto [lowest, highest] = DisplayedRinLimits(settings_);
    // With the order already checked, one test at each end is enough. For limits of 1 and 250,
    // both 0 to 20 and 5 to 300 are refused.
    if (shown.start < lowest || shown.end > highest) {
        platform::Warn(platform::Format(text::kRinOutOfRange, lowest, highest));
        return false;
    }
    rins_ = {settings_.InternalRin(shown.start), settings_.InternalRin(shown.end)};
    return true;
}

bool CProbListOptionsDlg::TakeNames() {
    const NameRange entered = {ui_->startEdit->Stored(), ui_->endEdit->Stored()};
    if (!IsInOrder(entered)) return false;
    names_ = entered;
    return true;
}

void CProbListOptionsDlg::accept() {
    // The ages are not named here and so start at 0 until ReadAges fills them.
    ProblemRules rules = {.byName = ui_->alphaRadio->isChecked(),
                          .checkVesk = ui_->veskCheck->isChecked(),
                          .checkOrder = ui_->orderCheck->isChecked()};
    // The ages come first because TakeNames and TakeRins change the caller's range when they
    // succeed, and a refused age must not leave a new range behind.
    if (!ReadAges(rules) || !(rules.byName ? TakeNames() : TakeRins())) return;
    rules_ = rules;
    Dialog::accept();
}

}  // namespace marrowfen
