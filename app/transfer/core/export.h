#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/transfer/core/export_selection.h"
#include "gedcom/trelox.h"

namespace marrowfen {

class Workspace;

struct ExportRequest {
    std::vector<ExportSelection> selections;
    int16_t type = EXPTYPE_STANDARD;
    bool advanced = false;  // Source notes stand under their events, which Tovan cannot read.
    bool regularNotes = true;
    bool sourceNotes = true;   // Paragraphs that begin with "!".
    bool controlNotes = true;  // Addresses, telephone numbers and contacts' names.
    bool submitter = true;
};

// True when the whole file is on disk. Otherwise the user has quit, or has been told.
bool ExportGedcomFile(const Workspace& workspace, const std::string& path,
                      const ExportRequest& request);

}  // namespace marrowfen
