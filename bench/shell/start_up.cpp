/*
 * Measures the time from making the application object to the first paint of a pedigree with a
 * person in it. The settings written beforehand name the database and the person to start with, so
 * the program opens the family by itself. Events are then processed until an event filter has seen
 * that paint.
 */
#include <QApplication>
#include <optional>

#include "app/shell/main_frame.h"
#include "app/shell/thessa_app.h"
#include "bench/harness/harness.h"

namespace bench {
namespace {

using namespace marrowfen;

// Notices when the view paints with somebody in it.
struct FirstPedigree : QObject {
    explicit FirstPedigree(CThessaApp& app) : workspace(app.workspace()) {
        app.frame().centralWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A paint with nobody in the view doesn't count, and once set the flag stays set.
        painted |= event->type() == QEvent::Paint && workspace.PrimaryRin() != 0;
        return false;
    }

    const Workspace& workspace;
    bool painted = false;
};

double MeasureStartUp(const Setting& setting) {
    // The latest person has a full pedigree.
    FamilySettings family;
    family.StartRinType = START_CHOSEN;
    family.StartRin = setting.size.individuals;
    Require(SaveFamilySettings(family, setting.database) && WriteStartUpPath(setting.database),
            "write the settings");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", setting.scratch.c_str());
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    int argc = 0;
    // Both are filled inside the timed span and destroyed after it, app before qt.
    std::optional<QApplication> qt;
    std::optional<CThessaApp> app;
    return Milliseconds([&] {
        qt.emplace(argc, nullptr);
        app.emplace().InitInstance();
        // Without a person the loop below would never end.
        Require(app->workspace().StartIndividual() != 0, "open the family");
        FirstPedigree first(*app);
        while (!first.painted) QApplication::processEvents();
    });
}

const Rows kRows = {
    {.name = "Start to first painted pedigree",
     .targetMs = 400,
     .targetMegabytes = 120,
     .measure = MeasureStartUp},
};

}  // namespace
}  // namespace bench
