#include "reports/job/control_notes.h"

namespace marrowfen {

const NoteTagNode* ControlNoteTags(bool hidden) {
    static constexpr NoteTagNode kContactName = {"CONTACT_NAME:", nullptr};
    static constexpr NoteTagNode kTelephone = {"TELEPHONE:", &kContactName};
    static constexpr NoteTagNode kMailAddress = {"MAILADDRESS:", &kTelephone};
    return hidden ? &kMailAddress : nullptr;
}

}  // namespace marrowfen
