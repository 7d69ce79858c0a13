#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowfen {

// The notes of one person. Those of a stored person are always found by RIN. A person who is not
// stored yet has a draft: a chain that only this object knows, and that it frees unless it is
// handed over. No copy of a chain's first block is kept anywhere else, so none can go stale.
//
// In every call an empty tag stands for the whole notes.
class NotesOwner {
public:
    // RIN 0 starts an empty draft.
    explicit NotesOwner(int32_t rin) : rin_(rin) {}
    NotesOwner(const NotesOwner&) = delete;
    NotesOwner& operator=(const NotesOwner&) = delete;
    ~NotesOwner() { FreeDraft(); }

    int32_t Rin() const { return rin_; }
    bool HasNotes() const;
    std::string Read(const std::string& tag) const;
    std::vector<std::string> Tags() const;
    // An empty text removes the notes. False when the store refused; they then stand as they were.
    [[nodiscard]] bool Write(const std::string& tag, const std::string& text);

    // Makes the draft, if there is one, the notes of a new record. Once that is on disk, call
    // HandOver.
    [[nodiscard]] bool AttachDraft(int32_t rin) const;
    void HandOver(int32_t rin);
    // Gives up the draft for the notes of a stored person.
    void SwitchTo(int32_t rin);

private:
    bool IsDraft() const { return rin_ == 0; }
    // What the store's notes calls take beside IsDraft().
    int32_t Number() const { return IsDraft() ? draftHead_ : rin_; }
    void FreeDraft();

    int32_t rin_;
    int32_t draftHead_ = 0;
};

}  // namespace marrowfen
