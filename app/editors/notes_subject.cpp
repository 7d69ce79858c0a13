/*
 * Gathers what the notes dialogs need to know of a person: the owner of the notes, a name for the
 * caption and the family on show.
 */
#include "app/editors/notes_subject.h"

#include "app/model/name.h"
#include "platform/text.h"

namespace marrowfen {

NotesSubject::NotesSubject(NotesOwner& owner, const CIndividual& person, const AppOptions& options,
                           const std::optional<FamilyContext>& familyOnShow)
    : notes(owner), family(familyOnShow) {
    // The owner is held by reference and must outlive the subject.
    constexpr TextFit kCaptionRoom{60};
    // RIN 0 means the person is not stored yet, so nothing is appended to the name.
    const int suffix = person.rin == 0 ? APPEND_NOTHING : options.AppendVal;
    name = platform::StoredToUtf8(FormatIndividualName(person, options, kCaptionRoom, suffix));
    // Changes the subject's own copy; the caller's context keeps its isChild.
    if (family) family->isChild = family->childrenFocused;
}

}  // namespace marrowfen
