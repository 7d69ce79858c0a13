#pragma once

namespace platform {

// An Alt+letter chooses the control that the letter names, or a menu. One that names nothing in
// the window, or names a control that is disabled, does nothing, where Qt would have the field
// that has the focus type the letter, or a combo box choose an item by it. Ctrl+Alt, which some
// keyboards use for AltGr, still types. Holds for the whole program from the first call on.
void KeepAltLettersOutOfFields();

}  // namespace platform
