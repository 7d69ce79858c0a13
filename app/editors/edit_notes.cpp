/*
 * Opens the notes tools on a subject and reports whether notes changed; EditNotes() builds the
 * subject from a stored person and leaves the running of the tool to RunNotesTool().
 */
#include "app/editors/edit_notes.h"

#include "app/editors/notes_dlg.h"
#include "app/editors/notes_selector_dlg.h"
#include "app/model/workspace.h"

namespace marrowfen {

bool EditNotes(Workspace& workspace, int32_t rin, QWidget* parent,
               const std::optional<FamilyContext>& family) {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    if (!person) return false;
    NotesOwner notes(rin);
    const NotesSubject subject(notes, *person, workspace.options, family);
    return RunNotesTool(workspace, subject, workspace.options.NoteTool, {}, parent);
}

bool RunNotesTool(Workspace& workspace, const NotesSubject& subject, bool withSelector,
                  const std::string& eventTag, QWidget* parent) {
    if (!withSelector) return CNotesDlg(workspace, subject, {}, parent).exec() != QDialog::Rejected;
    CNotesSelectorDlg selector(workspace, subject, eventTag, parent);
    selector.exec();
    // Changed() is the answer whichever way the selector was closed, where the notes editor
    // answers by its result code.
    return selector.Changed();
}

}  // namespace marrowfen
