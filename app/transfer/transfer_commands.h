// File > Import and File > Export. Both need an open database.
#pragma once

namespace marrowfen {

class Workspace;

void RunImportCommand(Workspace& workspace);
void RunExportCommand(Workspace& workspace);

}  // namespace marrowfen
