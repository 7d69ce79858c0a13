#pragma once

#include "corestore/korveld/notes.h"

namespace marrowfen {

inline constexpr char kMailAddressTag[] = "MAILADDRESS:";
inline constexpr char kTelephoneTag[] = "TELEPHONE:";
inline constexpr char kContactNameTag[] = "CONTACT_NAME:";

// The tags of the paragraphs that "Hide Ctrl Notes" keeps out of a report; null unless `hidden`.
// The list lasts as long as the program.
const NoteTagNode* ControlNoteTags(bool hidden = true);

}  // namespace marrowfen
