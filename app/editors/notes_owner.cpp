/*
 * Routes one person's notes to the store, under the RIN or, for a draft, under the head of its
 * chain. Saving a new person takes AttachDraft, then the write to disk, then HandOver, which
 * forgets the chain without freeing it.
 */
#include "app/editors/notes_owner.h"

#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/queries.h"

namespace marrowfen {

bool NotesOwner::HasNotes() const {
    return (IsDraft() ? draftHead_ : DLLISNOTES(rin_)) != 0;
}

std::string NotesOwner::Read(const std::string& tag) const {
    return tag.empty() ? korveld::NotesOf(Number(), IsDraft())
                       : korveld::TagNotesOf(Number(), tag, IsDraft());
}

std::vector<std::string> NotesOwner::Tags() const {
    return korveld::NoteTagsOf(Number(), IsDraft());
}

bool NotesOwner::Write(const std::string& tag, const std::string& text) {
    if (!IsDraft() && tag.empty() && text.empty()) return DLLDELETENOTES(rin_) != 0;

    const char* tagText = text.empty() ? nullptr : text.c_str();
    const int32_t head = tag.empty() ? DLLSAVENOTES(Number(), text.c_str(), /*append=*/0, IsDraft())
                                     : DLLSAVETAGNOTES(Number(), tagText, tag.c_str(), IsDraft());
    // A negative head is a refusal, and draftHead_ keeps its old value. Otherwise a draft must
    // take over the returned head, as later calls find the chain by it.
    if (head < 0) return false;
    if (IsDraft()) draftHead_ = head;
    return true;
}

bool NotesOwner::AttachDraft(int32_t rin) const {
    const auto head = static_cast<uint16_t>(draftHead_);
    // Without a draft there is nothing to attach, which counts as success.
    return head == 0 || DLLUPDATERECORD(rin, STORE_NOTESHEAD, &head, /*isNew=*/0, /*caseFix=*/0);
}

void NotesOwner::HandOver(int32_t rin) {
    rin_ = rin;
    draftHead_ = 0;
}

void NotesOwner::SwitchTo(int32_t rin) {
    // Must come before HandOver, which zeroes draftHead_ and would leave the chain unfreed.
    FreeDraft();
    HandOver(rin);
}

void NotesOwner::FreeDraft() {
    if (draftHead_ != 0) DLLDELETERECORD(draftHead_, STORE_NOTES);
}

}  // namespace marrowfen
