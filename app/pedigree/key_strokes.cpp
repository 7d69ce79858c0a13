/*
 * Pairs key presses with their releases, so that a key counts only if both arrive here. Press and
 * Release pass each key through KeyOf, and so agree on its name; the set of keys that are down
 * links them.
 */
#include "app/pedigree/key_strokes.h"

#include <QKeyEvent>

namespace marrowfen {
namespace {

// Indexed by digit less one: keypad 7 is index 6, Home. The 5 has no cursor key and stays itself.
constexpr Qt::Key kKeypadFromOne[] = {Qt::Key_End,  Qt::Key_Down, Qt::Key_PageDown,
                                      Qt::Key_Left, Qt::Key_5,    Qt::Key_Right,
                                      Qt::Key_Home, Qt::Key_Up,   Qt::Key_PageUp};

Qt::Key KeyOf(const QKeyEvent& event) {
    const auto key = static_cast<Qt::Key>(event.key());
    if (event.modifiers().testFlag(Qt::KeypadModifier) && key >= Qt::Key_1 && key <= Qt::Key_9) {
        return kKeypadFromOne[key - Qt::Key_1];
    }
    return key == Qt::Key_Enter ? Qt::Key_Return : key;
}

}  // namespace

void KeyStrokes::Press(const QKeyEvent& event) {
    // A held cursor key keeps moving. Any other key that repeats may have begun in another window.
    const Qt::Key key = KeyOf(event);
    // Qt numbers Home, End, the four arrows, Page Up and Page Down in one unbroken run, so two
    // comparisons cover them.
    const bool isCursorKey = key >= Qt::Key_Home && key <= Qt::Key_PageDown;
    if (isCursorKey || !event.isAutoRepeat()) down_.insert(key);
}

std::optional<Qt::Key> KeyStrokes::Release(const QKeyEvent& event) {
    const Qt::Key key = KeyOf(event);
    // Taking the key out means that a second release without a new press yields nothing.
    return down_.remove(key) ? std::optional(key) : std::nullopt;
}

}  // namespace marrowfen
