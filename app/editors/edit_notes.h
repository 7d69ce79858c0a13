#pragma once

#include <cstdint>
#include <optional>

#include "app/editors/family_context.h"

class QWidget;

namespace marrowfen {

class Workspace;

// Runs the notes selector or the notes editor on a stored individual, whichever the NoteTool
// option asks for. True when notes were saved or deleted.
bool EditNotes(Workspace& workspace, int32_t rin, QWidget* parent,
               const std::optional<FamilyContext>& family = std::nullopt);

}  // namespace marrowfen
