/*
 * Lists a person's tags and runs CNotesDlg on the one that is opened or newly typed. FillTagList
 * builds rows_ and the lines of the widget together, so a line's index is also its index in rows_.
 * While eventTag_ is set, the list is collapsed to that event's two tags and the dialog closes
 * after one run of the editor; OnExpandList clears eventTag_ and so ends that mode.
 */
#include "app/editors/notes_selector_dlg.h"

#include <algorithm>

#include "app/editors/notes_dlg.h"
#include "platform/host.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "res/help_contexts.h"
#include "res/strings/editors.h"
#include "ui_notes_selector.h"

namespace marrowfen {
namespace {

constexpr int kVisibleTags = 16;
// Longer tags are not found in the notes again, and the entry holds no more.
constexpr size_t kMaxTagLength = 25;

// A tag ends with its colon, by which the notes know it as one.
std::string WithColon(std::string word) {
    // An empty word stays empty and does not become a bare colon, since OnAddTag takes empty as
    // nothing to add.
    if (word.empty() || word.ends_with(':')) return word;
    // Leaves room for the colon: a word of 25 characters is cut to 24 and is 25 long again with
    // it.
    word.resize(std::min(word.size(), kMaxTagLength - 1));
    return word + ':';
}

// The entry's first word, if the user agrees to lose any others; else empty.
std::string TagOfEntry(std::string_view entry) {
    // Expects trimmed text, as a leading blank would make the first word empty. Without a blank
    // the word is the whole entry and no question is asked; "BIRTH PLACE" yields "BIRTH" after a
    // warning.
    const std::string word(entry.substr(0, entry.find(' ')));
    if (word == entry) return word;
    const std::string warning =
        platform::Format(text::kTagIsOneWord, platform::StoredToUtf8(entry).c_str(),
                         platform::StoredToUtf8(word).c_str());
    return platform::MayProceed(warning, platform::Icon::Warning, text::kInvalidTagTitle) ? word
                                                                                          : "";
}

}  // namespace

CNotesSelectorDlg::CNotesSelectorDlg(Workspace& workspace, NotesSubject subject,
                                     std::string eventTag, QWidget* parent)
    : Dialog(kHelpNotesSelector, parent),
      ui_(std::make_unique<Ui::NotesSelectorForm>()),
      workspace_(workspace),
      subject_(std::move(subject)),
      eventTag_(std::move(eventTag)) {
    SetUp(*ui_);
    setWindowTitle(QString::asprintf(text::kNotesSelectorCaption, subject_.name.c_str()));
    connect(ui_->openButton, &QPushButton::clicked, this, &CNotesSelectorDlg::OnOpen);
    connect(ui_->tagList, &QTreeWidget::doubleClicked, this, &CNotesSelectorDlg::OnOpen);
    connect(ui_->addButton, &QPushButton::clicked, this, &CNotesSelectorDlg::OnAddTag);
    connect(ui_->expandButton, &QPushButton::clicked, this, &CNotesSelectorDlg::OnExpandList);
    connect(ui_->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    ui_->newTagEdit->installEventFilter(this);
    ui_->tagList->SetShape({{3}, {.characters = 40, .stretches = true}}, kVisibleTags);
    FillTagList();
    ui_->tagList->setFocus();
}

CNotesSelectorDlg::~CNotesSelectorDlg() = default;

// Enter adds the new tag while that is being typed, and opens the selected one at other times.
bool CNotesSelectorDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only the default button changes here; the event itself still goes on to the base class.
    if (watched == ui_->newTagEdit) {
        if (event->type() == QEvent::FocusIn) ui_->addButton->setDefault(true);
        if (event->type() == QEvent::FocusOut) ui_->openButton->setDefault(true);
    }
    return Dialog::eventFilter(watched, event);
}

void CNotesSelectorDlg::FillTagList() {
    // New tags can be added only in the full list. OnAddTag relies on this when it looks up its
    // tag after a refill.
    ui_->newTagGroup->setEnabled(!IsCollapsed());
    ui_->expandButton->setEnabled(IsCollapsed());
    rows_ = IsCollapsed() ? ListEventTags(subject_.notes, eventTag_)
                          : ListAllTags(subject_.notes, addedTags_);
    std::vector<QStringList> lines;
    for (const TagRow& row : rows_) {
        lines.push_back({row.holdsText ? "*" : " ", platform::FromStored(row.tag)});
    }
    ui_->tagList->SetLines(lines);
    // Both list functions return at least two rows, so row 0 exists. A caller that wants another
    // row selects it after the refill.
    SelectRow(0);
}

void CNotesSelectorDlg::SelectRow(int row) {
    // Typing a letter searches the current column.
    constexpr int kTagColumn = 1;
    ui_->tagList->setCurrentItem(ui_->tagList->topLevelItem(row), kTagColumn);
}

void CNotesSelectorDlg::OnOpen() {
    const QList<QTreeWidgetItem*> selected = ui_->tagList->selectedItems();
    if (selected.isEmpty()) {
        platform::Warn(text::kNoNoteSelected, text::kNoNoteSelectedTitle);
        return;
    }
    const std::string tag = rows_.at(ui_->tagList->indexOfTopLevelItem(selected.first())).tag;
    // The row for the whole notes carries a display name, which must become the empty tag that the
    // editor and NotesOwner expect.
    const int result = RunEditor(tag == kAllNotes ? std::string() : tag);
    // ListAllTags marks each added tag as holding text, so a deleted one would keep its row and
    // its star if it stayed here. Tags that the notes still hold come back from the store.
    if (result == CNotesDlg::kDeleted) addedTags_.clear();
    if (result != Rejected) FillTagList();
    // A collapsed list closes however the editor ended, even after Rejected.
    if (IsCollapsed()) accept();
}

void CNotesSelectorDlg::OnAddTag() {
    // The field has made a pasted control character a blank, as the notes take none.
    const std::string entry = ui_->newTagEdit->Stored();
    const std::string tag = WithColon(TagOfEntry(platform::Trim(entry)));
    // Empty when nothing was typed or when the user declined to lose the further words; the entry
    // is left for correction.
    if (tag.empty()) return;
    // The colon is already in place, so typing "BIRTH" is recognised as the listed "BIRTH:".
    if (std::ranges::find(rows_, tag, &TagRow::tag) != rows_.end()) {
        platform::Inform(text::kTagAlreadyListed, text::kNewTagTitle);
        ui_->newTagEdit->clear();
        return;
    }
    // A new tag left without saving gets no row, and its name stays in the entry field.
    if (RunEditor(tag) != Accepted) return;
    addedTags_.push_back(tag);
    ui_->newTagEdit->clear();
    FillTagList();
    // The tag was added just before the refill, so the search finds it.
    SelectRow(static_cast<int>(std::ranges::find(rows_, tag, &TagRow::tag) - rows_.begin()));
}

void CNotesSelectorDlg::OnExpandList() {
    // IsCollapsed() reads eventTag_, so it must be cleared before the list is filled again.
    eventTag_.clear();
    // FillTagList disables the expand button. Moving the focus first keeps Qt from passing it to
    // whichever widget comes next.
    ui_->tagList->setFocus();
    FillTagList();
}

int CNotesSelectorDlg::RunEditor(const std::string& tag) {
    const int result = CNotesDlg(workspace_, subject_, tag, this).exec();
    // One run that does not end in Rejected is enough; later runs never reset the flag.
    if (result != Rejected) changed_ = true;
    return result;
}

}  // namespace marrowfen
