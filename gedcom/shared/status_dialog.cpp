/*
 * Shows the progress of an import or export and asks before it is broken off. The direction chosen
 * at construction gives both the title and the wording of the question.
 */
#include "gedcom/shared/status_dialog.h"

#include <utility>

namespace trelox {
namespace {

// The values are row positions and must follow the order of the labels in the constructor; the
// status row has an empty label.
enum Row { kIndividualsRow, kMarriagesRow, kStatusRow };

}  // namespace

const char* TitleOf(Direction direction) {
    return direction == Direction::Import ? "GEDCOM Import" : "GEDCOM Export";
}

bool ConfirmQuit(Direction direction) {
    const char* question = direction == Direction::Import
                               ? "Import is not complete.\nAre you sure you want to quit?"
                               : "Export is not complete.\nAre you sure you want to quit?";
    return platform::Confirm(question, TitleOf(direction), platform::Icon::Warning);
}

StatusDialog::StatusDialog(Direction direction, bool lingers)
    : direction_(direction),
      progress_({.title = TitleOf(direction),
                 .labels = {"Individuals:", "Marriages:", ""},
                 .cancellable = true,
                 .lingers = lingers}) {
    ShowIndividuals(0);
    ShowMarriages(0);
}

void StatusDialog::ShowIndividuals(int32_t count) {
    progress_.SetCount(kIndividualsRow, count);
}

void StatusDialog::ShowMarriages(int32_t count) {
    progress_.SetCount(kMarriagesRow, count);
}

void StatusDialog::ShowStatus(std::string text) {
    progress_.SetText(kStatusRow, std::move(text));
}

// The question comes up only once Cancel is pressed. Answering no gives false, and the transfer
// goes on.
bool StatusDialog::UserQuits() {
    return progress_.CancelPressed() && ConfirmQuit(direction_);
}

}  // namespace trelox
