#include "app/widgets/database_file_dlg.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTreeView>

#include "platform/file.h"
#include "platform/host.h"
#include "platform/path.h"
#include "platform/qt/alt_letters.h"
#include "platform/qt/front_window.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/strings/common.h"

namespace marrowfen {
namespace {

using platform::FromUtf8;

constexpr QSize kLeastSize(680, 440);

bool Refuse(const char* format, const std::string& path) {
    platform::Warn(platform::Format(format, path.c_str()));
    return false;
}

// "~" leads home, as in a shell.
QString WithHome(QString typed) {
    if (typed == "~" || typed.startsWith("~/")) typed.replace(0, 1, QDir::homePath());
    return typed;
}

bool MayReplace(const std::string& path) {
    return platform::ConfirmChange(platform::Format(text::kReplaceFile, path.c_str()), {},
                                   platform::Icon::Warning);
}

}  // namespace

CDatabaseFileDlg::CDatabaseFileDlg(Mode mode, const FileRequest& request, QWidget* parent)
    : QFileDialog(parent ? parent : platform::FrontWindow(), FromUtf8(request.title)),
      mode_(mode),
      helpContext_(request.helpContext) {
    // Only Qt's own dialog can take more fields and buttons.
    setOption(DontUseNativeDialog);
    platform::ReturnKeyboardWhenDone(*this);
    platform::KeepAltLettersOutOfFields();
    setMinimumSize(kLeastSize);
    FitColumns();
    lastField_ = pathEdit_ = findChild<QLineEdit*>("fileNameEdit");
    const bool startExists = platform::DirectoryExists(request.directory);
    setDirectory(startExists ? FromUtf8(request.directory) : QDir::homePath());

    if (mode == Mode::Directory) {
        AddDirectoryField(FromUtf8(request.directoryLabel));
    } else {
        setAcceptMode(mode == Mode::SaveFile ? AcceptSave : AcceptOpen);
        setNameFilter(FromUtf8(request.filter));
        setDefaultSuffix(FromUtf8(request.defaultExtension));
        selectFile(FromUtf8(request.fileName));
    }

    const auto showHelp = [this] { platform::ShowHelp(helpContext_); };
    connect(AddButton(text::kHelpButton), &QPushButton::clicked, this, showHelp);
    new QShortcut(Qt::Key_F1, this, this, showHelp);
}

std::optional<std::string> CDatabaseFileDlg::Ask() {
    if (exec() != Accepted) return std::nullopt;
    return chosen_;
}

bool CDatabaseFileDlg::Approve(const std::string& path) {
    if (mode_ == Mode::OpenFile) {
        return platform::FileExists(path) || Refuse(text::kFileNotFound, path);
    }
    if (mode_ == Mode::SaveFile) {
        // Before the question, since no answer to it could make such a file the output.
        if (!platform::MayBeOutput(path)) return false;
        if (platform::FileExists(path)) return MayReplace(path);
    }
    const std::string directory = mode_ == Mode::Directory ? path : platform::DirectoryOf(path);
    return platform::DirectoryExists(directory) || Refuse(text::kDirectoryNotFound, directory);
}

void CDatabaseFileDlg::Choose(const std::string& path) {
    chosen_ = path;
    done(Accepted);
}

void CDatabaseFileDlg::AddField(const QString& label, QWidget* field) {
    if (label.isEmpty()) {
        fields_->addRow(field);
    } else {
        fields_->addRow(label, field);
    }
    if (field->focusPolicy() == Qt::NoFocus) return;
    setTabOrder(lastField_, field);
    lastField_ = field;
}

QPushButton* CDatabaseFileDlg::AddButton(const QString& label) {
    return findChild<QDialogButtonBox*>()->addButton(label, QDialogButtonBox::HelpRole);
}

void CDatabaseFileDlg::accept() {
    // A pattern, such as the "*.GED" that a dialog may propose, chooses the files listed.
    const QString typed = pathEdit_->text().trimmed();
    if (mode_ != Mode::Directory && (typed.contains('*') || typed.contains('?'))) {
        ListMatching(typed);
        return;
    }
    const QString path = EnteredPath();
    if (path.isEmpty()) return;
    if (mode_ != Mode::Directory && QFileInfo(path).isDir()) {
        setDirectory(path);
        pathEdit_->clear();
    } else if (Approve(path.toStdString())) {
        Choose(path.toStdString());
    } else {
        // The keyboard may have been in the list, where a name typed next would be lost, and
        // Enter would offer the same file again.
        pathEdit_->setFocus();
        pathEdit_->selectAll();
    }
}

// A folder before the pattern is where it applies: "../out/*.g?d" lists the matching files there.
void CDatabaseFileDlg::ListMatching(const QString& typed) {
    const qsizetype slash = typed.lastIndexOf('/');
    if (slash >= 0) {
        const QString folder =
            QDir::cleanPath(directory().absoluteFilePath(WithHome(typed.left(slash + 1))));
        if (!QFileInfo(folder).isDir()) {
            Refuse(text::kDirectoryNotFound, folder.toStdString());
            return;
        }
        setDirectory(folder);
    }
    const QString pattern = typed.mid(slash + 1);
    setNameFilter(pattern);
    pathEdit_->setText(pattern);
}

void CDatabaseFileDlg::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    if (mode_ != Mode::Directory || event->spontaneous()) return;
    pathEdit_->setFocus();
    pathEdit_->selectAll();
}

// Qt's name field shows one name and accepts only what exists. This one holds the whole path.
void CDatabaseFileDlg::AddDirectoryField(const QString& label) {
    setFileMode(QFileDialog::Directory);
    setOption(ShowDirsOnly);
    setLabelText(Accept, tr("OK"));
    for (const char* name : {"fileNameLabel", "fileNameEdit", "fileTypeLabel", "fileTypeCombo"}) {
        findChild<QWidget*>(name)->hide();
    }

    auto* grid = static_cast<QGridLayout*>(layout());
    auto* buttons = findChild<QDialogButtonBox*>();
    buttons->setOrientation(Qt::Horizontal);
    grid->removeWidget(buttons);
    fields_ = new QFormLayout;
    grid->addLayout(fields_, grid->rowCount(), 0, 1, -1);
    grid->addWidget(buttons, grid->rowCount(), 0, 1, -1);
    // The grip in the corner would stand under the last button, which now reaches the corner.
    // The window's frame still resizes it.
    setSizeGripEnabled(false);

    pathEdit_ = new QLineEdit(directory().path());
    pathEdit_->setObjectName("directoryEdit");
    AddField(label, pathEdit_);
    FollowList();
}

// The dialog's own signals say nothing of Back and Forward, nor of naming a new directory.
void CDatabaseFileDlg::FollowList() {
    const auto follow = [this](const QString& path) {
        if (QDir::isAbsolutePath(path)) pathEdit_->setText(path);
    };
    const auto* files = findChild<QFileSystemModel*>();
    connect(this, &QFileDialog::currentChanged, this, follow);
    connect(files, &QFileSystemModel::rootPathChanged, this, follow);
    connect(files, &QFileSystemModel::fileRenamed, this,
            [follow](const QString& parent, const QString&, const QString& name) {
                follow(QDir(parent).filePath(name));
            });
}

// Qt gives the columns widths that cut the dates short.
void CDatabaseFileDlg::FitColumns() {
    QHeaderView* header = findChild<QTreeView*>("treeView")->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QString CDatabaseFileDlg::EnteredPath() const {
    const QString typed = pathEdit_->text().trimmed();
    if (typed.isEmpty()) return {};
    const QFileInfo file(QDir::cleanPath(directory().absoluteFilePath(WithHome(typed))));
    const bool complete = file.isDir() || !file.suffix().isEmpty() || defaultSuffix().isEmpty() ||
                          (mode_ == Mode::OpenFile && file.exists());
    return complete ? file.filePath() : file.filePath() + '.' + defaultSuffix();
}

}  // namespace marrowfen
