#include <QApplication>
#include <algorithm>
#include <random>
#include <vector>

#include "app/shell/thessa_app.h"
#include "app/transfer/core/export.h"
#include "app/transfer/core/import.h"
#include "bench/harness/harness.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/records.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/qt/qt_host.h"

namespace bench {
namespace {

using namespace marrowfen;

constexpr double kMegabytes = 160;

std::string GedcomPath(const Setting& setting) {
    return platform::JoinPath(setting.scratch, "family.ged");
}

// Times `work` with the program's window open on that database.
double MeasureInProgram(const std::string& database, const std::function<bool(Workspace&)>& work) {
    Require(WriteStartUpPath(database), "write the settings");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    int argc = 0;
    const QApplication qt(argc, nullptr);
    const platform::QtHost host;
    CThessaApp app;
    app.InitInstance();
    QApplication::processEvents();
    return Milliseconds([&] { Require(work(app.workspace()), "transfer"); });
}

double MeasureExport(const Setting& setting, ExportSelection selection) {
    return MeasureInProgram(setting.database, [&](const Workspace& workspace) {
        return ExportGedcomFile(workspace, GedcomPath(setting), {{selection}});
    });
}

void ExportFamily(const Setting& setting) {
    OpenFamily(setting);
    Workspace workspace;
    workspace.DatabaseOpened(setting.database);
    Require(ExportGedcomFile(workspace, GedcomPath(setting), {{{EXPSEL_ALL}}}) && DLLCLOSEDBFILE(),
            "export");
}

// Puts the individuals and families, which stand between the submitter and the trailer, in any
// order.
void ShuffleRecords(const std::string& path) {
    const std::string file = platform::ReadWholeFile(path).value();
    std::vector<std::string_view> records;
    for (size_t start = 0, end = 0; start < file.size(); start = end) {
        end = std::min(file.find("\n0 ", start), file.size() - 1) + 1;
        records.push_back(std::string_view(file).substr(start, end - start));
    }
    std::shuffle(records.begin() + 2, records.end() - 1, std::mt19937(1));
    platform::FileWriter shuffled(path);
    for (const std::string_view record : records) shuffled.Write(record);
    Require(shuffled.Finish(), "shuffle");
}

double MeasureImport(const Setting& setting, bool shuffled) {
    ExportFamily(setting);
    if (shuffled) ShuffleRecords(GedcomPath(setting));
    Require(DLLCREATEDBFILE(setting.scratch.c_str()), "create");
    return MeasureInProgram(setting.scratch, [&](Workspace& workspace) {
        return ImportGedcomFile(workspace, GedcomPath(setting)) &&
               DLLGETACTIVERECORDCOUNT(STORE_INDIV) == setting.size.individuals &&
               DLLGETACTIVERECORDCOUNT(STORE_MARR) == setting.size.marriages;
    });
}

const Rows kRows = {
    {"Import a GEDCOM file", 2000, true, kMegabytes,
     [](const Setting& setting) { return MeasureImport(setting, false); }},
    {"Import a GEDCOM file whose records are in no order", 2000, true, kMegabytes,
     [](const Setting& setting) { return MeasureImport(setting, true); }},
    {"Export everything", 500, true, kMegabytes,
     [](const Setting& setting) { return MeasureExport(setting, {EXPSEL_ALL}); }},
    {"Export the descendants of the earliest person", 500, true, kMegabytes,
     [](const Setting& setting) {
         return MeasureExport(setting, {EXPSEL_DESCENDANTS, 1});
     }},
};

}  // namespace
}  // namespace bench
