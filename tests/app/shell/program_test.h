#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/shell/main_frame.h"
#include "app/shell/thessa_app.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace test {

// The whole program, in a scratch directory and with scripted message boxes.
class ProgramTest : public MachineTest {
protected:
    // A closed database: RIN 1 is Ann Reed, and 2 and 3 are her parents Tom and Eve.
    std::string MakeFamily(const std::string& name);

    // Quits first when the program is running.
    void Start();
    void StartWith(const std::string& directory);
    void Quit() { app.reset(); }

    // An action for Drive().
    static std::function<void()> Keys(const char* keys);

    marrowfen::Workspace& workspace() { return app->workspace(); }
    std::string Title() { return app->frame().windowTitle().toStdString(); }

    std::optional<marrowfen::CThessaApp> app;
};

}  // namespace test
