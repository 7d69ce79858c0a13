/*
 * Fills the dialog from the request and keeps its list of folders in step with the mounted
 * volumes. The constructor notes which volumes are there at the start, calls Offer once, and then
 * has a timer repeat it. Offer asks NextDiskFolders for candidates and rebuilds the combo box when
 * they differ from the last ones. Folder returns the text that the box shows, whether offered,
 * typed or browsed to.
 */
#include "platform/qt/disk_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/qt_text.h"
#include "ui_disk_prompt.h"

namespace platform {
namespace {

// Often enough to follow a disk as it comes, seldom enough to cost nothing.
constexpr int kWatchMs = 500;

// None is here to complete the switch; the constructor sets no picture for it.
QStyle::StandardPixmap PixmapOf(Icon icon) {
    switch (icon) {
        case Icon::Question:
            return QStyle::SP_MessageBoxQuestion;
        case Icon::Warning:
            return QStyle::SP_MessageBoxWarning;
        case Icon::Error:
            return QStyle::SP_MessageBoxCritical;
        case Icon::Information:
        case Icon::None:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

DiskPrompt::DiskPrompt(QWidget* parent, const DiskRequest& request)
    : QDialog(parent),
      ui_(std::make_unique<Ui::DiskPrompt>()),
      lastFolder_(request.folder),
      known_(MountedVolumes()) {
    ui_->setupUi(this);
    const Message& message = request.message;
    setWindowTitle(message.title.empty() ? QApplication::applicationName()
                                         : FromUtf8(message.title));
    ui_->textLabel->setText(FromUtf8(message.text));
    if (message.icon != Icon::None) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        ui_->iconLabel->setPixmap(style()->standardIcon(PixmapOf(message.icon)).pixmap(size));
    }
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->browseButton, &QPushButton::clicked, this, &DiskPrompt::Browse);
    connect(&watch_, &QTimer::timeout, this, &DiskPrompt::Offer);
    Offer();
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setFocus();
    watch_.start(kWatchMs);
}

DiskPrompt::~DiskPrompt() = default;

std::string DiskPrompt::Folder() const {
    return ui_->folderCombo->currentText().toStdString();
}

void DiskPrompt::Offer() {
    std::vector<std::string> folders = NextDiskFolders(lastFolder_, known_);
    // Most ticks should end here, as a rebuild replaces the items and the text under the user's
    // hands.
    if (folders == offered_) return;
    // The flag and the text are read before clear() below empties the field.
    const bool typed = ui_->folderCombo->lineEdit()->isModified();
    const QString current = ui_->folderCombo->currentText();
    // True on the first call, when offered_ is still empty, and when another folder has come to
    // the front. If A, B becomes A, B, C, the front is the same and the current text stays; if it
    // becomes C, A, B, then C is chosen unless the text was typed.
    const bool fresh = offered_.empty() || folders.front() != offered_.front();
    offered_ = std::move(folders);

    ui_->folderCombo->clear();
    for (const std::string& folder : offered_) ui_->folderCombo->addItem(FromUtf8(folder));
    ui_->folderCombo->setCurrentText(typed || !fresh ? current : FromUtf8(offered_.front()));
}

void DiskPrompt::Browse() {
    // The title is the label without its mnemonic mark and last character: "&Folder:" would give
    // "Folder".
    const QString folder = QFileDialog::getExistingDirectory(
        this, ui_->folderLabel->text().remove('&').chopped(1), ui_->folderCombo->currentText());
    if (folder.isEmpty()) return;
    ui_->folderCombo->setCurrentText(folder);
    // Setting the text from code clears the modified flag, so it is set by hand for Offer to take
    // the folder as typed.
    ui_->folderCombo->lineEdit()->setModified(true);
}

}  // namespace platform
