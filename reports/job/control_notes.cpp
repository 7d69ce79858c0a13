/*
 * Chains the tags from mail address to telephone to contact name, in static nodes so that the
 * pointers stay valid after the call.
 */
#include "reports/job/control_notes.h"

namespace marrowfen {

const NoteTagNode* ControlNoteTags(bool hidden) {
    static constexpr NoteTagNode kContactName = {kContactNameTag, nullptr};
    static constexpr NoteTagNode kTelephone = {kTelephoneTag, &kContactName};
    static constexpr NoteTagNode kMailAddress = {kMailAddressTag, &kTelephone};
    return hidden ? &kMailAddress : nullptr;
}

}  // namespace marrowfen
