/*
 * Fills the About dialog once, in its constructor: program name, version and notice in any case,
 * and the facts about a database just when the workspace has one open. The record counts come from
 * the store, the name and directory from the workspace.
 */
#include "app/shell/about_dlg.h"

#include "app/model/workspace.h"
#include "corestore/korveld/records.h"
#include "platform/qt/help.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "platform/volume.h"
#include "res/strings/common.h"
#include "res/strings/shell.h"
#include "ui_about.h"

namespace marrowfen {
namespace {

using platform::FromUtf8;

constexpr int kIconSize = 64;

void ShowRecordCounts(int16_t store, QLabel* highest, QLabel* deleted) {
    highest->setNum(DLLGETMAXRECORDCOUNT(store));
    // The maximum count less the active count: 120 and 115 show 5 deleted records.
    deleted->setNum(DLLGETMAXRECORDCOUNT(store) - DLLGETACTIVERECORDCOUNT(store));
}

}  // namespace

CAboutDlg::CAboutDlg(const Workspace& workspace)
    : Dialog(platform::kHelpContents), ui_(std::make_unique<Ui::AboutDlg>()) {
    SetUp(*ui_);
    ui_->iconLabel->setPixmap(QApplication::windowIcon().pixmap(kIconSize));
    ui_->productLabel->setText(text::kProgramName);
    ui_->versionLabel->setText(FromUtf8(platform::Format(text::kVersion, MARROWFEN_VERSION)));
    ui_->noticeLabel->setText(text::kNotice);
    if (workspace.IsDatabaseOpen()) DescribeDatabase(workspace);
}

// Defined here because unique_ptr can only delete Ui::AboutDlg where ui_about.h has completed the
// type.
CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DescribeDatabase(const Workspace& workspace) {
    ui_->nameLabel->setText(platform::FromStored(workspace.options.FamilyName));
    ui_->locationEdit->setText(FromUtf8(workspace.Directory()));
    ShowRecordCounts(STORE_INDIV, ui_->individualsLabel, ui_->deletedIndividualsLabel);
    ShowRecordCounts(STORE_MARR, ui_->marriagesLabel, ui_->deletedMarriagesLabel);
    // Whole kilobytes, rounded down: 1,535 bytes show as 1.
    const auto kilobytes = static_cast<long>(platform::FreeSpace(workspace.Directory()) / 1024);
    ui_->spaceLabel->setText(FromUtf8(platform::Format(text::kKilobytesFree, kilobytes)));
}

}  // namespace marrowfen
