#pragma once

#include <functional>
#include <string>

namespace marrowfen {

class Workspace;

// Opens, creates and closes the one database, and keeps the workspace and its view in step.
class DatabaseSession {
public:
    // `changed` is called whenever another database, or none, is open.
    DatabaseSession(Workspace& workspace, std::function<void()> changed);

    // Closes the open database first. Offers to repair one that is damaged and to create one that
    // is missing. An empty directory does nothing.
    bool OpenDatabase(std::string directory);
    // Asks before it replaces any records. On failure the previous database is open again.
    void CreateDatabase(const std::string& title, const std::string& directory);
    void CloseDatabase();

private:
    void Opened(const std::string& directory);

    Workspace& workspace_;
    std::function<void()> changed_;
};

}  // namespace marrowfen
