// The family group record of the latest person's parents, alone and with all their ancestors'.
#include "bench/harness/harness.h"
#include "bench/report_timing/timed_report.h"
#include "corestore/korveld/sheet_pages.h"
#include "corestore/shared/queries.h"

namespace {

using namespace marrowfen;

// The layout that puts the most on a page.
AppOptions FullestForm() {
    AppOptions options;
    options.FgrLayout = 2;
    options.ShowVesk = options.FgrOtherMarr = true;
    return options;
}

// The braces build the result directly in the caller's place. That is needed because the report
// holds a QGuiApplication, which can be neither copied nor moved.
bench::TimedReport OpenRecord(int type, const bench::Setting& setting) {
    // The family must be open before its parents can be looked up and before the report is made.
    bench::OpenFamily(setting);
    const AppOptions options = FullestForm();
    // In the sample family the highest RIN is the latest person, and RINs run up to the number of
    // individuals.
    const int32_t latest = setting.size.individuals;
    const int32_t parents = korveld::ParentsOf(latest).mrin;
    bench::Require(parents != 0, "the latest person's parents");
    return {RPT_FAMILY_GROUP,
            {.type = type,
             .generations = options.FgrTotGens,
             .startRin = latest,
             .mrin = parents,
             .notes = FGRNOTES_ALL,
             .member = FGRMEMBER_CHILD,
             .otherMarriages = true},
            options};
}

// As a template parameter the type leaves a function of the setting alone, which is what a row's
// measure takes.
template <int type>
double FirstPage(const bench::Setting& setting) {
    // The report is a temporary that lives until its time has been returned.
    return OpenRecord(type, setting).FirstPreviewPage();
}

double PageTurn(const bench::Setting& setting) {
    return OpenRecord(FGRTYPE_CASCADING, setting).PageTurn();
}

const bench::Rows kRows = {
    {.name = "Family group record: first preview page",
     .targetMs = 100,
     .measure = FirstPage<FGRTYPE_SINGLE>},
    {.name = "Cascading family groups: first preview page",
     .targetMs = 1000,
     .measure = FirstPage<FGRTYPE_CASCADING>},
    {.name = "Cascading family groups: page turn", .targetMs = 30, .measure = PageTurn},
};

}  // namespace
