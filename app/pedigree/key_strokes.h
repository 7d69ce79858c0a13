#pragma once

#include <QSet>
#include <optional>

class QKeyEvent;

namespace marrowfen {

// The pedigree's keys act when they come up, and only if they also went down here: the Enter that
// closed a dialog must not go on to move the pedigree.
class KeyStrokes {
public:
    void Press(const QKeyEvent& event);
    // The key that has been struck. The keypad's keys count as their cursor keys and Return.
    std::optional<Qt::Key> Release(const QKeyEvent& event);
    // For when the focus leaves, since the keys then come up elsewhere.
    void Forget() { down_.clear(); }

private:
    QSet<Qt::Key> down_;
};

}  // namespace marrowfen
