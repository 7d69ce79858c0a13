#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/editors/note_tags.h"
#include "app/editors/notes_subject.h"
#include "app/widgets/dialog.h"

namespace Ui {
class NotesSelectorForm;
}

namespace marrowfen {

class Workspace;

// Lists the tags of a person's notes, and opens the notes editor on the one chosen.
class CNotesSelectorDlg : public Dialog {
    Q_OBJECT

public:
    // With an eventTag, the list starts collapsed to the two tags of that event.
    CNotesSelectorDlg(Workspace& workspace, NotesSubject subject, std::string eventTag,
                      QWidget* parent);
    ~CNotesSelectorDlg() override;

    // Whether notes were saved or deleted.
    bool Changed() const { return changed_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool IsCollapsed() const { return !eventTag_.empty(); }
    void FillTagList();
    void SelectRow(int row);
    void OnOpen();
    void OnAddTag();
    void OnExpandList();
    // Returns the way the editor ended.
    int RunEditor(const std::string& tag);

    std::unique_ptr<Ui::NotesSelectorForm> ui_;
    Workspace& workspace_;
    NotesSubject subject_;
    std::string eventTag_;
    std::vector<TagRow> rows_;
    // The store knows a tag by its colon, so one without it is listed only from here.
    std::vector<std::string> addedTags_;
    bool changed_ = false;
};

}  // namespace marrowfen
