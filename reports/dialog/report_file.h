#pragma once

#include <functional>
#include <string>

#include "app/model/options.h"

class QWidget;

namespace marrowfen {

class Workspace;

// A report that goes to a text file.
struct ReportFile {
    const char* name;
    const char* extension;
    std::string AppOptions::*directory;  // Where the last such file went.
    int helpContext;
};

// Asks for a path, has `write` write the file, and saves the directory and the options. False when
// the user cancelled.
bool SaveReportFile(Workspace& workspace, const ReportFile& file, QWidget* parent,
                    const std::function<void(const std::string& path)>& write);

}  // namespace marrowfen
