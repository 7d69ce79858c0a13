#pragma once

#include <cstdint>
#include <string>

#include "platform/progress.h"

namespace trelox {

enum class Direction { Import, Export };

// The title of a transfer's dialog and of its questions.
const char* TitleOf(Direction direction);
// Asks whether an unfinished transfer is really to end.
bool ConfirmQuit(Direction direction);

// The progress dialog of a transfer: two counts, a status line and Cancel.
class StatusDialog {
public:
    // One that lingers leaves its final counts on the screen for a moment.
    explicit StatusDialog(Direction direction, bool lingers = true);

    void ShowIndividuals(int32_t count);
    void ShowMarriages(int32_t count);
    void ShowStatus(std::string text);
    // True when the user has pressed Cancel and stands by it.
    bool UserQuits();

    platform::Progress* Handle() { return &progress_; }

private:
    Direction direction_;
    platform::BusyCursor busy_;
    platform::Progress progress_;
};

}  // namespace trelox
