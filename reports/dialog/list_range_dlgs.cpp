/*
 * Two dialogs edit a range that the caller owns, one by record number and one by name. Each fills
 * its fields from the range when it is built and writes to the reference only in accept, once the
 * checks have passed. A refused entry returns before Dialog::accept, so the dialog stays open and
 * the range is unchanged.
 */
#include "reports/dialog/list_range_dlgs.h"

#include "app/model/options.h"
#include "app/widgets/form_values.h"
#include "res/help_contexts.h"
#include "ui_alpha_list_range.h"
#include "ui_rin_list_range.h"

namespace marrowfen {

CRinListRangeDlg::CRinListRangeDlg(const FamilySettings& settings, RinRange& range, QWidget* parent)
    : Dialog(kHelpRinRange, parent),
      settings_(settings),
      range_(range),
      ui_(std::make_unique<Ui::RinListRange>()) {
    SetUp(*ui_);
    // Comes before the numbers are shown, because a line edit cuts off text that is longer than
    // its maximum length.
    MakeRoomForRins({ui_->startEdit, ui_->endEdit}, settings);
    ShowNumber(ui_->startEdit, settings.DisplayedRin(range.start));
    ShowNumber(ui_->endEdit, settings.DisplayedRin(range.end));
    ui_->startEdit->selectAll();
}

CRinListRangeDlg::~CRinListRangeDlg() = default;

void CRinListRangeDlg::accept() {
    // The limits are displayed numbers, like the fields, so checking comes first and conversion to
    // stored numbers last.
    const auto [lowest, highest] = DisplayedRinLimits(settings_);
    RinRange shown;
    if (!ReadNumberInto(shown.start, ui_->startEdit, lowest, highest) ||
        !ReadNumberInto(shown.end, ui_->endEdit, lowest, highest) || !IsInOrder(shown)) {
        return;
    }
    range_ = {settings_.InternalRin(shown.start), settings_.InternalRin(shown.end)};
    Dialog::accept();
}

CAlphaListRangeDlg::CAlphaListRangeDlg(NameRange& range, QWidget* parent)
    : Dialog(kHelpAlphaRange, parent), range_(range), ui_(std::make_unique<Ui::AlphaListRange>()) {
    SetUp(*ui_);
    ui_->startEdit->SetStored(range.start);
    ui_->endEdit->SetStored(range.end);
    ui_->startEdit->selectAll();
}

CAlphaListRangeDlg::~CAlphaListRangeDlg() = default;

void CAlphaListRangeDlg::accept() {
    const NameRange entered = {ui_->startEdit->Stored(), ui_->endEdit->Stored()};
    if (!IsInOrder(entered)) return;
    range_ = entered;
    Dialog::accept();
}

}  // namespace marrowfen
