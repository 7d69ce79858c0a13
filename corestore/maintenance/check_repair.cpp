#include "corestore/maintenance/check_repair.h"

#include <algorithm>

#include "corestore/korveld/maintenance.h"
#include "corestore/maintenance/checks.h"
#include "corestore/records/delete_chain.h"
#include "corestore/records/library.h"

namespace korveld {
namespace {

void CheckSizes(CheckRun& run) {
    const auto report = [&run](const std::string& finding, bool fixed) {
        run.ReportNow({finding}, fixed ? CheckReport::Outcome::Fixed : CheckReport::Outcome::Found);
    };
    if (!CheckFileSizes(run.store, run.repair, report)) throw CheckStopped();
}

struct Check {
    const char* activity;
    void (*perform)(CheckRun&);
};

constexpr Check kChecks[] = {
    {"Checking file sizes...", CheckSizes},
    {"Checking individuals...", CheckIndividualLinks},
    {"Checking marriages...", CheckMarriageLinks},
    {"Checking deleted individuals...", CheckDeletedIndividuals},
    {"Checking deleted marriages...", CheckDeletedMarriages},
    {"Checking names...", CheckNames},
    {"Checking children...", CheckChildChains},
    {"Checking multiple marriages...", CheckMarriageChains},
    {"Checking notes...", CheckNotesChains},
};

// Gives `work` the directory's files as they now are on disk, and afterwards brings all that was
// derived from them up to date. What `work` leaves uncommitted is dropped.
bool WithFiles(const std::string& directory, bool repair, auto work) {
    Database& database = OpenDatabase();
    RecordStore borrowed;
    RecordStore* held = FilesIn(directory);
    const bool isOpenDatabase = held == &database.store;
    if (isOpenDatabase && !database.Flush()) return false;

    RecordStore& files = held ? *held : borrowed;
    const auto unfit =
        repair ? RecordStore::UnfitJournal::Remove : RecordStore::UnfitJournal::Refuse;
    // Files that the library holds are opened afresh once, so that a refusal is told once.
    const bool opened =
        held ? held->Reopen(unfit) || WarnOfFailedOpen(*held) : OpenOrWarn(files, directory, unfit);
    if (opened && repair && !isOpenDatabase) StartUp(directory).WriteChanged();
    const bool done = opened && Guarded(false, [&] { return work(files); });
    files.UndoStep();
    if (isOpenDatabase) database.Refresh();
    return done;
}

bool RunChecks(RecordStore& files, bool repair, CheckReport& report) {
    return RunUnder(CHECKSTATUSDIALOGPROC, [&](platform::Progress& progress) {
        CheckRun run(files, repair, report, progress);
        try {
            for (const Check& check : kChecks) run.Perform(check.activity, check.perform);
        } catch (const CheckStopped&) {
            return false;
        }
        run.ShowActivity("Writing report file...");
        return report.WriteTotals(repair);
    });
}

// The user was told at the open that these were not used, and to run Check/Repair.
bool ReportRemovedFiles(const RecordStore& files, CheckReport& report) {
    return std::ranges::all_of(files.Removed(), [&report](const std::string& removed) {
        return report.Add({removed}, CheckReport::Outcome::Fixed);
    });
}

// The records that were on the chain are put back on it by a full repair.
void DropIfBroken(auto& file) {
    if (CountRecords(file, [](int32_t) {}) < 0) file.SetDeleteHead(0);
}

}  // namespace

bool CheckDatabase(const std::string& directory, const std::string& reportPath, bool repair) {
    CheckReport report;
    const bool ran = WithFiles(directory, repair, [&](RecordStore& files) {
        return report.Create(reportPath, directory) && ReportRemovedFiles(files, report) &&
               RunChecks(files, repair, report);
    });
    if (!report.Close() || !ran) return false;
    if (report.IsEmpty()) {
        platform::Warn("There were no errors reported.", kCheckTitle);
    } else {
        platform::CurrentHost().ShowTextFile(reportPath);
    }
    return true;
}

bool CheckSizesOnly(const std::string& directory, bool repair, bool quiet) {
    const auto report = [quiet](const std::string& finding, bool) {
        if (!quiet) platform::Warn(finding, kCheckTitle);
    };
    return WithFiles(directory, repair, [&](RecordStore& files) {
        if (!CheckFileSizes(files, repair, report)) return false;
        if (!repair) return true;
        DropIfBroken(files.individuals);
        DropIfBroken(files.marriages);
        return files.Commit();
    });
}

}  // namespace korveld
