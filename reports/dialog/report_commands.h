#pragma once

class QWidget;

namespace marrowfen {

class Workspace;

// Runs the Reports dialog, and then prints or previews the report that was chosen in it.
void PrintReports(Workspace& workspace, QWidget* parent);

}  // namespace marrowfen
