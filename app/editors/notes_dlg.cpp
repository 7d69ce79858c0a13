/*
 * Edits the whole notes or one tag's text through the NotesOwner that the subject refers to. The
 * text is read once, in the constructor, and written only by Save, if it changed, or by Delete.
 * Each way out goes through done(), which leaves the person's RIN in the ditto slot for notes.
 */
#include "app/editors/notes_dlg.h"

#include "app/model/workspace.h"
#include "platform/host.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/editors.h"
#include "ui_notes.h"

namespace marrowfen {

CNotesDlg::CNotesDlg(Workspace& workspace, NotesSubject subject, std::string tag, QWidget* parent)
    : EditorDlg(kHelpNotes, parent),
      ui_(std::make_unique<Ui::NotesForm>()),
      workspace_(workspace),
      subject_(std::move(subject)),
      tag_(std::move(tag)) {
    SetUp(*ui_);
    AddEditMenu({{ID_DITTO_LAST, text::kDittoLastItem},
                 {ID_DITTO_FATHER, text::kDittoFatherItem},
                 {ID_DITTO_MOTHER, text::kDittoMotherItem},
                 {ID_DITTO_OLDERSIBLING, text::kDittoOlderSiblingItem},
                 {ID_DITTO_PRIMARY, text::kDittoPrimaryItem}});
    connect(ui_->saveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->deleteButton, &QPushButton::clicked, this, &CNotesDlg::OnDelete);

    setWindowTitle(QString::asprintf(text::kNotesCaption, platform::StoredToUtf8(tag_).c_str(),
                                     subject_.name.c_str()));
    ui_->notesEdit->SetStored(subject_.notes.Read(tag_));
    // Taken back from the widget and not from Read(), so that anything the widget alters while
    // loading does not pass for an edit.
    loaded_ = ui_->notesEdit->Stored();
    ui_->notesEdit->setFocus();
}

CNotesDlg::~CNotesDlg() = default;

void CNotesDlg::accept() {
    // Writing wraps the lines anew, so an unchanged text is left alone.
    const std::string typed = ui_->notesEdit->Stored();
    if (typed == loaded_ || subject_.notes.Write(tag_, typed)) done(Accepted);
}

void CNotesDlg::reject() {
    // The selector lists a newly entered tag only on Accepted, so a tag that proves to have text
    // gets its row even after Cancel.
    done(!tag_.empty() && !loaded_.empty() ? Accepted : Rejected);
}

void CNotesDlg::done(int result) {
    workspace_.SetDittoRin(DITTO_NOTES, subject_.notes.Rin());
    EditorDlg::done(result);
}

void CNotesDlg::OnDelete() {
    const char* question =
        tag_.empty() ? text::kDeleteAllNotesQuestion : text::kDeleteTagNoteQuestion;
    if (!platform::MayProceed(question, platform::Icon::Question)) return;
    // Empty text means removal to Write(). If the store refuses, the editor stays open and
    // kDeleted is not reported.
    if (subject_.notes.Write(tag_, {})) done(kDeleted);
}

std::optional<std::string> CNotesDlg::DittoText(DittoCommand command) const {
    const int32_t ownRin = subject_.notes.Rin();
    const int32_t rin = command == ID_DITTO_LAST ? workspace_.DittoRin(DITTO_NOTES)
                                                 : DittoRelative(command, ownRin, subject_.family);
    // A draft leaves RIN 0 in the slot, and so is its own last record.
    const NotesOwner other(rin);
    // `other` made from RIN 0 is an empty draft without notes. For a person not yet stored, with 0
    // in the slot as well, the real draft is reachable only through subject_.notes.
    const NotesOwner& source = command == ID_DITTO_LAST && rin == ownRin ? subject_.notes : other;
    if (!source.HasNotes()) return std::nullopt;
    return source.Read(tag_);
}

QWidget* CNotesDlg::CurrentField() const {
    return ui_->notesEdit;
}

bool CNotesDlg::CanDitto(DittoCommand command) const {
    return DittoText(command).has_value();
}

void CNotesDlg::OnDitto(DittoCommand command) {
    // value() throws when there is no source, so this may run only for a command that CanDitto
    // allows.
    ui_->notesEdit->InsertStored(DittoText(command).value());
}

}  // namespace marrowfen
