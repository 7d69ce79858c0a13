#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/editors/family_context.h"

class QWidget;

namespace marrowfen {

// What the Individual dialog is opened for.
struct IndividualRequest {
    int32_t rin = 0;  // 0 adds a new individual.
    QString caption;  // Empty for "Individual".

    // Presets for a new individual.
    std::string surname;
    char sex = 0;  // 'M', 'F', or 0 for unknown.

    // The sex of somebody who is married is locked whatever this says.
    bool sexLocked = false;
    bool sexRequired = false;

    std::optional<FamilyContext> family;

    // When set, the dialog shows Search for Existing, which calls this. It lets the user pick
    // somebody who may take the place being filled, and returns that RIN, or 0.
    std::function<int32_t(QWidget* dialog)> searchExisting;

    // The dialog opens low enough to cover this widget, a button of the window behind it.
    const QWidget* covers = nullptr;
};

}  // namespace marrowfen
