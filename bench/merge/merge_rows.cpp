/*
 * Times the duplicate-merging dialog and the automatic merge. Two of the rows press buttons in a
 * dialog shown on a RunningProgram, and the other two create a database of their own in the
 * scratch directory and fill it with sample people. Work that would blur a result, such as
 * building an index or finding the pair to merge, is done outside the timed span. Checks on the
 * record count or on the pair found make sure that the work timed was really done.
 */
#include <QPushButton>

#include "app/merge/auto_merge.h"
#include "app/merge/match_steps.h"
#include "app/merge/merge_dlg.h"
#include "bench/harness/running_program.h"
#include "bench/sample/people.h"
#include "corestore/korveld/database.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/records.h"

namespace bench {
namespace {

using namespace marrowfen;

// MeasureMerge counts on each press merging one pair: with 65,000 people, 64,980 must be left
// after the 20 steps.
constexpr int kSteps = 20;
constexpr sample::FamilySize kFamilyToDouble = {30000, 13000, 9000};

double MillisecondsOfButton(const CMergeDlg& dialog, const char* name) {
    QPushButton& button = *dialog.findChild<QPushButton*>(name);
    Require(button.isEnabled(), "find a match");
    return Milliseconds([&] {
        button.click();
        // The click may only ask for a repaint, so the events are processed within the timed span
        // to count the drawing as well.
        QApplication::processEvents();
    });
}

// The mean of the button's times, pressed once for each pair of duplicates. Finding the first pair
// builds the index.
double MeanOfButton(const Setting& setting, const char* name) {
    RunningProgram program(setting);
    program.workspace.options.MrgParents = false;
    CMergeDlg dialog(program.workspace, 0, nullptr);
    RunningProgram::Show(dialog);
    double total = 0;
    for (int step = 0; step < kSteps; ++step) {
        // Finds a fresh pair outside the total. When the button measured is this one too, a step
        // presses it twice and counts the second press, so the first press of all, with the index
        // building, stays out of the mean.
        MillisecondsOfButton(dialog, "nextMatchButton");
        total += MillisecondsOfButton(dialog, name);
    }
    return total / kSteps;
}

double MeasureNextMatch(const Setting& setting) {
    return MeanOfButton(setting, "nextMatchButton");
}

double MeasureMerge(const Setting& setting) {
    const double milliseconds = MeanOfButton(setting, "mergeButton");
    Require(DLLGETACTIVERECORDCOUNT(STORE_INDIV) == setting.size.individuals - kSteps, "merge");
    return milliseconds;
}

double MeasureAutoMerge(const Setting& setting) {
    const char* directory = setting.scratch.c_str();
    Require(DLLCREATEDBFILE(directory) && DLLOPENDBFILE(directory) == 1, "create a database");
    // Both passes have the same seed and start their IDs at MF000001, so everyone in the second
    // copy has the ID of somebody in the first. The 60,000 records must come down to 30,000.
    for (int copy = 0; copy < 2; ++copy) sample::BuildFamily({kFamilyToDouble});
    const double milliseconds = Milliseconds([] { AutoMergeOnId({}); });
    Require(DLLGETACTIVERECORDCOUNT(STORE_INDIV) == kFamilyToDouble.individuals, "merge them all");
    return milliseconds;
}

// A one-name study: some 20,000 Smiths of twenty given names, and of each name no two born in the
// same year. The next match past them is the last pair in the index.
double MeasureNextMatchPastNamesakes(const Setting& setting) {
    constexpr const char* kGivenNames[] = {"John",     "William", "Thomas",    "James",   "George",
                                           "Henry",    "Robert",  "Edward",    "Charles", "Ralph",
                                           "Mary",     "Ann",     "Elizabeth", "Sarah",   "Jane",
                                           "Margaret", "Alice",   "Emma",      "Hannah",  "Martha"};
    constexpr int kNames = std::size(kGivenNames);
    const char* directory = setting.scratch.c_str();
    Require(DLLCREATEDBFILE(directory) && DLLOPENDBFILE(directory) == 1, "create a database");
    DLLENABLEFILEFLUSH(0);
    // With 65,000 individuals this adds 20,000 people. The remainder by 20 picks the name and the
    // quotient the year, so each name has 1,000 bearers, born one a year from 1000 to 1999.
    for (int32_t i = 0; i < setting.size.individuals * 4 / 13; ++i) {
        sample::AddPerson(kGivenNames[i % kNames], "Smith", i % kNames < kNames / 2 ? 'M' : 'F',
                          1000 + i / kNames);
    }
    // Zouch sorts after Smith, so a search by name meets this pair last.
    const int32_t twin = sample::AddPerson("Zeb", "Zouch", 'M', 1900);
    sample::AddPerson("Zeb", "Zouch", 'M', 1900);
    DLLENABLEFILEFLUSH(1);
    Require(DLLFLUSHDBFILE(), "store them");
    ProgramOptions options;
    options.MrgYears = 0;
    // Asks for a match once beforehand, so that the timed step searches a finished index.
    Require(DLLGETMATCHRIN(twin, 0) >= 0, "build the index");
    MatchStep step{};
    const double milliseconds =
        Milliseconds([&] { step = StepMatch(0, false, Direction::Next, options); });
    // Any other pair would mean that the search stopped among the Smiths and the time covers only
    // part of the way.
    Require(step.pair.primary == twin, "find the twins");
    return milliseconds;
}

const Rows kRows = {
    {.name = "Next Match, repaint included", .targetMs = 50, .measure = MeasureNextMatch},
    {.name = "One merge, repaint included", .targetMs = 50, .measure = MeasureMerge},
    {.name = "Next Match past 20,000 namesakes of whom none match",
     .targetMs = 50,
     .wholeDatabase = true,
     .measure = MeasureNextMatchPastNamesakes},
    {.name = "Auto Merge on ID of 30,000 people entered twice",
     .targetMs = 5000,
     .measure = MeasureAutoMerge},
};

}  // namespace
}  // namespace bench
