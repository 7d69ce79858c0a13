#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

#include "platform/qt/help.h"

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace marrowfen {

// All UTF-8.
struct FileRequest {
    std::string title;
    std::string directory;         // Where the dialog starts.
    std::string fileName;          // The name that it proposes, if any.
    std::string filter;            // "Text Files (*.txt);;All Files (*)". Matches either case.
    std::string defaultExtension;  // Without the dot. Added to a typed name that has none.
    std::string directoryLabel;    // Names the path field when a directory is asked for.
    int helpContext = platform::kHelpContents;
};

// Qt's file dialog with help, asking its questions through the Host. A typed path works.
class CDatabaseFileDlg : public QFileDialog {
    Q_OBJECT

public:
    enum class Mode {
        OpenFile,  // The file exists.
        SaveFile,  // It does not, or the user has agreed to replace it.
        Directory,
    };

    CDatabaseFileDlg(Mode mode, const FileRequest& request, QWidget* parent = nullptr);

    int HelpContext() const { return helpContext_; }
    // Runs the dialog modally. The absolute path chosen, or nothing after Cancel.
    std::optional<std::string> Ask();

protected:
    // Whether the dialog may close with this path. Tells the user why not.
    virtual bool Approve(const std::string& path);
    // Closes the dialog with that result.
    void Choose(const std::string& path);

    // A dialog for a directory can have more fields below its path.
    void AddField(const QString& label, QWidget* field);
    QPushButton* AddButton(const QString& label);

    void accept() override;
    void showEvent(QShowEvent* event) override;

private:
    void AddDirectoryField(const QString& label);
    void FollowList();
    void FitColumns();
    void ListMatching(const QString& typed);
    QString EnteredPath() const;

    Mode mode_;
    int helpContext_;
    QLineEdit* pathEdit_;
    QFormLayout* fields_ = nullptr;
    QWidget* lastField_;
    std::string chosen_;
};

}  // namespace marrowfen
