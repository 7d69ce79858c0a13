/*
 * Lets the user move marriages or children up and down, and stores the order when the dialog is
 * accepted. The record numbers and their texts are copies that Move swaps together, so one index
 * fits both. Nothing reaches the database before accept, so cancelling leaves the old order.
 */
#include "app/family/order_dlg.h"

#include "app/search/record_texts.h"
#include "corestore/korveld/relations.h"
#include "res/help_contexts.h"
#include "res/strings/family.h"
#include "ui_order.h"

namespace marrowfen {
namespace {

constexpr int kVisibleLines = 10;

}  // namespace

// ofChildren_ has to stay declared ahead of owner_ and numbers_, whose initialisers read it.
COrderDlg::COrderDlg(const FamilyGroup& family, FamilyRole role, std::vector<QStringList> lines,
                     int current, QWidget* parent)
    : Dialog(kHelpSpouseOrder, parent),
      ui_(std::make_unique<Ui::OrderForm>()),
      ofChildren_(role == FamilyRole::Child),
      owner_(ofChildren_ ? family.mrin : family.primary),
      numbers_(ofChildren_ ? family.children : family.marriages),
      lines_(std::move(lines)) {
    SetUp(*ui_);
    if (ofChildren_) {
        SetHelpContext(kHelpChildOrder);
        setWindowTitle(text::kChildOrder);
        ui_->nameLabel->setText(text::kChildLabel);
        ui_->dateLabel->setText(text::kBirthDateLabel);
    }
    connect(ui_->upButton, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(ui_->downButton, &QToolButton::clicked, this, [this] { Move(1); });
    connect(ui_->list, &LineList::currentItemChanged, this,
            [this] { ui_->positionLabel->setNum(CurrentLine() + 1); });

    // Takes off the mark, which has no column here; each line must therefore hold at least one
    // text.
    for (QStringList& line : lines_) line.removeFirst();
    ui_->list->SetShape({kNameColumn, kDateColumn}, kVisibleLines);
    ShowLines(current);
    ui_->list->setFocus();
}

COrderDlg::~COrderDlg() = default;

int COrderDlg::CurrentLine() const {
    return ui_->list->CurrentLine();
}

void COrderDlg::accept() {
    // If the store answers 0, the dialog stays open with the user's order intact.
    if (DLLSETORDER(owner_, numbers_.data(), ofChildren_ ? REL_CHILDREN : REL_MARRIAGES,
                    static_cast<int32_t>(numbers_.size()))) {
        Dialog::accept();
    }
}

void COrderDlg::Move(int step) {
    const int from = CurrentLine();
    const int to = from + step;
    if (to < 0 || to >= std::ssize(numbers_)) return;
    std::swap(numbers_[from], numbers_[to]);
    std::swap(lines_[from], lines_[to]);
    ShowLines(to);
}

void COrderDlg::ShowLines(int current) {
    ui_->list->SetLines(lines_);
    ui_->list->SetCurrentLine(current);
}

}  // namespace marrowfen
