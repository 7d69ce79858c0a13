#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/editors/family_context.h"

class QWidget;

namespace marrowfen {

class Workspace;
struct NotesSubject;

// Runs the notes selector or the notes editor on a stored individual, whichever the NoteTool
// option asks for. True when notes were saved or deleted.
bool EditNotes(Workspace& workspace, int32_t rin, QWidget* parent,
               const std::optional<FamilyContext>& family = std::nullopt);

// The same for any subject and either tool. The selector starts with the tags of the event whose
// tag is given, if one is.
bool RunNotesTool(Workspace& workspace, const NotesSubject& subject, bool withSelector,
                  const std::string& eventTag, QWidget* parent);

}  // namespace marrowfen
