/*
 * Lays out an ancestry or a descendancy as an indented chart and keeps the resulting pages for
 * lookup by number. A walk yields the chart line by line, the filler gives each line a page and a
 * place on it, and the shared chart marks remember where a person first appeared, so that a
 * repeated person can be recognised. Both kinds of chart use the same page list and the same
 * marks, so only one exists at a time and computing either discards the other.
 */
#include <algorithm>
#include <vector>

#include "corestore/korveld/chart_pages.h"
#include "corestore/layout/chart_walks.h"
#include "corestore/pages/chart_marks.h"
#include "corestore/pages/paginator.h"
#include "corestore/shared/queries.h"

using namespace korveld;

namespace {

// The record holds a bare pointer into the path beside it, so the two are stored and released
// together.
struct StoredPage {
    std::vector<ChartStep> path;
    ChartPage record;
};

ReportPageList<StoredPage> chartPages;

// Deals the lines of a walk out to pages.
class PageFiller {
public:
    // Capacity and lines used both start at zero, so the first line placed opens page 1.
    PageFiller(bool titlesOnEveryPage, platform::Progress& progress)
        : titlesOnEveryPage_(titlesOnEveryPage), progress_(progress) {}

    // Returns the page of the walk's current line, and its number on that page.
    template <typename Walk>
    ChartMark PlaceLine(const Walk& walk) {
        if (linesUsed_ == capacity_) StartPage(walk.Snapshot());
        deepest_ = std::max(deepest_, walk.Generation());
        return {chartPages.Count(), ++linesUsed_};
    }

    int DeepestGeneration() const { return deepest_; }

private:
    // The path is the walk's state at the first line of the page. The record is filled in only
    // once the page is in the list, because it must point at the stored path and not at the
    // argument. Capacity is worked out for each page, as whether it has titles can depend on its
    // number.
    void StartPage(std::vector<ChartStep> path) {
        const int32_t number = chartPages.Add({std::move(path), {}});
        StoredPage& page = chartPages[number - 1];
        page.record = {number, static_cast<int32_t>(page.path.size()), page.path.data()};
        capacity_ = ChartLinesOnPage(HasChartTitles(titlesOnEveryPage_, number));
        linesUsed_ = 0;
        ShowPageCount(progress_, number);
    }

    bool titlesOnEveryPage_;
    platform::Progress& progress_;
    int capacity_ = 0;
    int linesUsed_ = 0;
    int deepest_ = 0;
};

// These return the deepest generation at which an ancestor is only referred to.
using ChartFilling = int (*)(PageFiller& filler, int32_t startRin, int generations);

// A person is claimed with sheet 0 before their line has a page, and the real page replaces that
// once the line is placed. The claim returns the child under whom the person was first reached: if
// 5 is claimed under child 2 and later under child 3, both calls return 2.
int FillAncestry(PageFiller& filler, int32_t startRin, int generations) {
    ChartMarks& marks = CurrentChartMarks();
    const auto claim = [&marks](int32_t rin, int32_t childRin) {
        marks.Place(rin, {0, childRin});
        return marks.Of(rin).place;
    };
    int deepestCut = 0;
    for (AncestryWalk walk(startRin, generations, claim); !walk.AtEnd(); walk.Next()) {
        const AncNode& node = walk.Path().back();
        const int32_t page = filler.PlaceLine(walk).sheet;
        if (node.repeated) {
            // Only an ancestry that would have gone on is cut short.
            const bool hadMore = walk.Generation() < generations && ParentsOf(node.rin).mrin != 0;
            if (hadMore) deepestCut = std::max(deepestCut, walk.Generation());
        } else {
            marks.Replace(node.rin, {page, node.childRin});
        }
    }
    return deepestCut;
}

int FillDescendancy(PageFiller& filler, int32_t startRin, int generations) {
    for (DescendancyWalk walk(startRin, generations); !walk.AtEnd();) {
        const DescNode& node = walk.Path().back();
        const ChartMark line = filler.PlaceLine(walk);
        // The walk is told true for a marriage line and for a person's first line, false for a
        // person who already has a mark. Marriage lines never get a mark, because the test ends
        // before Place.
        walk.Next(node.kind == DescNode::Marriage || CurrentChartMarks().Place(node.Id(), line));
    }
    return 0;
}

void ReleaseChart() {
    chartPages.Clear();
    CurrentChartMarks().Clear();
}

// The generations argument is the limit on the way in and the depth reached on the way out, so the
// fill has to run before it is overwritten. The previous chart is gone even when a null pointer
// makes this return 0.
int32_t DetermineChart(DialogProc dialog, ChartFilling fill, bool titles, int16_t* generations,
                       int16_t* deepestCut, int32_t startRin) {
    ReleaseChart();
    if (!generations || !deepestCut) return 0;
    return RunUnder(dialog, [&](platform::Progress& progress) {
        PageFiller filler(titles, progress);
        *deepestCut = static_cast<int16_t>(fill(filler, startRin, *generations));
        *generations = static_cast<int16_t>(filler.DeepestGeneration());
        return chartPages.Count();
    });
}

}  // namespace

int32_t DETERMINEANCPAGES(int16_t titles, int16_t* generations, int16_t* deepestCut,
                          int32_t startRin) {
    return DetermineChart(CALCANCPAGEDLGPROC, FillAncestry, titles, generations, deepestCut,
                          startRin);
}

int32_t DETERMINEDESCPAGES(int16_t titles, int16_t* generations, int16_t* deepestCut,
                           int32_t startRin) {
    return DetermineChart(CALCDESCPAGEDLGPROC, FillDescendancy, titles, generations, deepestCut,
                          startRin);
}

// Serves both kinds of chart. The record belongs to the page list and must not be used after the
// chart is released or another is determined.
const ChartPage* GETANCSTACK(int32_t page) {
    const StoredPage* stored = FindPage(chartPages, page);
    return stored ? &stored->record : nullptr;
}

void RELEASEANCPAGES() {
    ReleaseChart();
}

void RELEASEDESCPAGES() {
    ReleaseChart();
}
