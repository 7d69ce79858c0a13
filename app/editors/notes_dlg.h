#pragma once

#include <memory>
#include <string>

#include "app/editors/editor_dlg.h"
#include "app/editors/notes_subject.h"

namespace Ui {
class NotesForm;
}

namespace marrowfen {

class Workspace;

// Edits a person's whole notes, or the text of one tag. It ends with Accepted after Save, and also
// when a tag that has text is left as it was.
class CNotesDlg : public EditorDlg {
    Q_OBJECT

public:
    // The third way to end, beside Accepted and Rejected.
    static constexpr int kDeleted = 3;

    // An empty tag stands for the whole notes.
    CNotesDlg(Workspace& workspace, NotesSubject subject, std::string tag, QWidget* parent);
    ~CNotesDlg() override;

    void accept() override;
    void reject() override;
    void done(int result) override;

private:
    void OnDelete();
    // Nothing when the command has no source, or its source has no notes.
    std::optional<std::string> DittoText(DittoCommand command) const;

    QWidget* CurrentField() const override;
    bool CanDitto(DittoCommand command) const override;
    void OnDitto(DittoCommand command) override;

    std::unique_ptr<Ui::NotesForm> ui_;
    Workspace& workspace_;
    NotesSubject subject_;
    std::string tag_;
    std::string loaded_;
};

}  // namespace marrowfen
