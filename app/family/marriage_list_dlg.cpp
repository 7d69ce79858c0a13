/*
 * Lists a person's marriages, narrowed by the filter, and gives back the number of the one picked.
 * The constructor fills listed_ and the visible lines in the same pass, so a line and its marriage
 * share an index. Choose depends on that, and sorting or skipping lines in one of them alone would
 * return the wrong marriage.
 */
#include "app/family/marriage_list_dlg.h"

#include <QPushButton>

#include "app/model/workspace.h"
#include "app/search/record_texts.h"
#include "res/help_contexts.h"
#include "res/strings/family.h"
#include "ui_marriage_list.h"

namespace marrowfen {
namespace {

constexpr int kVisibleLines = 6;

}  // namespace

CMarriageListDlg::CMarriageListDlg(Workspace& workspace, int32_t rin, MarriageFilter filter,
                                   const QString& prompt, QWidget* parent)
    : Dialog(kHelpMarriageList, parent), ui_(std::make_unique<Ui::MarriageListForm>()) {
    SetUp(*ui_);
    const RecordTexts texts(workspace.options, font());
    setWindowTitle(windowTitle() + " " + texts.Name(rin));
    if (!prompt.isEmpty()) ui_->promptLabel->setText(prompt);
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setText(text::kUseButton);

    std::vector<QStringList> lines;
    for (const int32_t mrin : korveld::MarriagesOf(rin)) {
        const int32_t spouse = korveld::CoupleOf(mrin).PartnerOf(rin);
        // For person 5, a marriage of 5 and 0 is kept and one of 5 and 8 is left out.
        if (filter == MarriageFilter::WithoutSpouse && spouse != 0) continue;
        listed_.push_back(mrin);
        lines.push_back(
            {texts.Mrin(mrin), texts.NameOrUnknown(spouse), RecordTexts::MarriageDate(mrin)});
    }
    ui_->list->SetShape({kNumberColumn, kNameColumn, kDateColumn}, kVisibleLines);
    ui_->list->SetLines(lines);
    ui_->list->SetCurrentLine(0);
    ui_->list->setFocus();
    connect(ui_->list, &LineList::doubleClicked, this, &CMarriageListDlg::accept);
}

CMarriageListDlg::~CMarriageListDlg() = default;

int32_t CMarriageListDlg::Choose() {
    // The test for an empty list comes first, so a line is looked up only when there is one.
    return !listed_.empty() && Run() ? listed_[ui_->list->CurrentLine()] : 0;
}

}  // namespace marrowfen
