// The cascading pedigree of the latest person, and all descendants of the earliest.
#include "bench/harness/harness.h"
#include "bench/report_timing/timed_report.h"
#include "corestore/korveld/chart_pages.h"

namespace {

using namespace marrowfen;

constexpr int kAllGenerations = 199;
// The names of the PDF rows state this number, so change them together.
constexpr int kPdfPages = 100;

// A pedigree climbs to ancestors, so it starts at the highest RIN; a descendancy chart goes down
// from RIN 1. Both rely on RINs that run from 1 to the number of individuals.
template <ReportKind kind>
bench::TimedReport OpenChart(const bench::Setting& setting) {
    bench::OpenFamily(setting);
    return {kind,
            {.type = PEDTYPE_CASCADING,
             .generations = kAllGenerations,
             .startRin = kind == RPT_PEDIGREE ? setting.size.individuals : 1,
             .index = true}};
}

template <ReportKind kind>
double FirstPage(const bench::Setting& setting) {
    return OpenChart<kind>(setting).FirstPreviewPage();
}

template <ReportKind kind>
double PageTurn(const bench::Setting& setting) {
    return OpenChart<kind>(setting).PageTurn();
}

template <ReportKind kind>
double Pdf(const bench::Setting& setting) {
    return OpenChart<kind>(setting).PdfPages(kPdfPages, setting.scratch);
}

// The first page of all descendants has to pass two tests. With 290 ms it is within its 300, yet
// it misses if the tenth of the family took 19 ms, since 290 / 19 is above 15.
const bench::Rows kRows = {
    {.name = "Cascading pedigree with index: first preview page",
     .targetMs = 300,
     .measure = FirstPage<RPT_PEDIGREE>},
    {.name = "Cascading pedigree: page turn", .targetMs = 30, .measure = PageTurn<RPT_PEDIGREE>},
    {.name = "Cascading pedigree: 100 pages of PDF",
     .targetMs = 1000,
     .measure = Pdf<RPT_PEDIGREE>},
    {.name = "All descendants: first preview page",
     .targetMs = 300,
     .wholeDatabase = true,
     .measure = FirstPage<RPT_DESCENDANCY>},
    {.name = "All descendants: page turn", .targetMs = 30, .measure = PageTurn<RPT_DESCENDANCY>},
    {.name = "All descendants: 100 pages of PDF",
     .targetMs = 1000,
     .measure = Pdf<RPT_DESCENDANCY>},
};

}  // namespace
