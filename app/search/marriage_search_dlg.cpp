/*
 * Browses marriages in the order of their numbers and offers the highlighted one as the result.
 * Typing a displayed MRIN moves the list, and a pick in the list puts its number back into the
 * field. The choice is not copied on OK: Mrin asks the list each time, so it has to be called
 * while the dialog still exists.
 */
#include "app/search/marriage_search_dlg.h"

#include "app/widgets/line_list.h"
#include "corestore/shared/queries.h"
#include "res/help_contexts.h"
#include "res/strings/common.h"
#include "res/strings/search.h"
#include "ui_marriage_search.h"

namespace marrowfen {
namespace {

constexpr LineList::Column kPartnerColumn{.characters = 36, .stretches = true};

}  // namespace

CMarriageSearchDlg::CMarriageSearchDlg(const AppOptions& options, QWidget* parent)
    : Dialog(kHelpBrowseMarriages, parent),
      ui_(std::make_unique<Ui::MarriageSearchForm>()),
      texts_(options, font()) {
    SetUp(*ui_);
    setWindowTitle(QString(text::kSearchFor) + text::kMarriage);

    BrowseList* list = ui_->list;
    list->View().setHeaderLabels(
        {text::kMrin, text::kHusbandHeading, text::kWifeHeading, text::kMarriageDateHeading});
    list->View().SetShape({kNumberColumn, kPartnerColumn, kPartnerColumn, kDateColumn},
                          BrowseWindow::kLines);
    list->SetLineMaker([this](int32_t mrin) { return LineOf(mrin); });

    QLineEdit* edit = ui_->typeAheadEdit;
    edit->setMaxLength(BrowseList::kNumberLength);
    list->TakeKeysFrom(edit);
    // The options are captured by reference, so they must outlive the dialog. Only typing emits
    // textEdited; the setText below does not, and the two connections cannot chase each other.
    connect(edit, &QLineEdit::textEdited, list, [list, &options](const QString& typed) {
        list->GoTo(options.InternalMrin(typed.toInt()));
    });
    connect(list, &BrowseList::Picked, this, [this, edit](int32_t mrin) {
        edit->setText(texts_.Mrin(mrin));
        edit->selectAll();
    });
    connect(list, &BrowseList::DoubleClicked, this, &CMarriageSearchDlg::accept);
    list->Open(BrowseOrder::Mrin, 0);
    edit->setFocus();
}

CMarriageSearchDlg::~CMarriageSearchDlg() = default;

int32_t CMarriageSearchDlg::Mrin() const {
    return ui_->list->Highlighted();
}

void CMarriageSearchDlg::accept() {
    done(Mrin() != 0 ? Accepted : Rejected);
}

QStringList CMarriageSearchDlg::LineOf(int32_t mrin) const {
    const korveld::Couple couple = korveld::CoupleOf(mrin);
    // The cells must follow the order of the headings and column shapes set in the constructor.
    return {texts_.Mrin(mrin), texts_.Name(couple.husband, kPartnerColumn),
            texts_.Name(couple.wife, kPartnerColumn), RecordTexts::MarriageDate(mrin)};
}

}  // namespace marrowfen
