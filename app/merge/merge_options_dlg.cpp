/*
 * Shows the merge options in a form and stores them when the user accepts. The constructor fills
 * the form, and accept reads it back into the shared options and saves them, so closing it in
 * another way changes nothing.
 */
#include "app/merge/merge_options_dlg.h"

#include "app/model/workspace.h"
#include "app/widgets/check_options.h"
#include "app/widgets/form_values.h"
#include "platform/host.h"
#include "res/help_contexts.h"
#include "res/strings/common.h"
#include "ui_merge_options.h"

namespace marrowfen {
namespace {

constexpr int kMostYears = 999;

CheckOptions<AppOptions> ChecksOf(const Ui::MergeOptions& ui) {
    // One table serves both Show and Read, so a new check box needs only one more pair here.
    return {{ui.surnameCheck, &AppOptions::MrgSurname}, {ui.birthDateCheck, &AppOptions::MrgDOB},
            {ui.idsCheck, &AppOptions::MrgIds},         {ui.middlesCheck, &AppOptions::MrgMiddles},
            {ui.parentsCheck, &AppOptions::MrgParents}, {ui.notesCheck, &AppOptions::MrgNotes}};
}

bool ReadYears(QLineEdit* edit, int& years) {
    bool isNumber = false;
    // Only tests whether the text is a whole number; "3.5" or an empty field gets the warning. The
    // range of 0 to 999 is left to ReadNumberInto.
    edit->text().toInt(&isNumber);
    if (isNumber) return ReadNumberInto(years, edit, 0, kMostYears);
    platform::Warn(text::kEnterInteger);
    edit->setFocus();
    edit->selectAll();
    return false;
}

}  // namespace

CMergeOptionsDlg::CMergeOptionsDlg(Workspace& workspace, QWidget* parent)
    : Dialog(kHelpMergeOptions, parent),
      workspace_(workspace),
      ui_(std::make_unique<Ui::MergeOptions>()) {
    SetUp(*ui_);
    ChecksOf(*ui_).Show(workspace.options);
    ShowNumber(ui_->yearsEdit, workspace.options.MrgYears);
}

CMergeOptionsDlg::~CMergeOptionsDlg() = default;

void CMergeOptionsDlg::accept() {
    // The years come first, so a refused entry keeps the dialog open before any check box is read
    // or anything saved.
    if (!ReadYears(ui_->yearsEdit, workspace_.options.MrgYears)) return;
    ChecksOf(*ui_).Read(workspace_.options);
    workspace_.SaveOptions();
    Dialog::accept();
}

}  // namespace marrowfen
