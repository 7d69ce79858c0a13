/*
 * Splits a pedigree into linked charts and works out the pages for them and for their index. The
 * walk goes up from the root of each chart; where a chart is full but the ancestry goes on, the
 * person at its edge becomes the root of a new chart at the end of the list that is being walked.
 * Index pages follow once all charts are done. The shared marks let a person be placed once, so
 * they must be cleared before a report is built.
 */
#include <algorithm>
#include <optional>

#include "corestore/korveld/chart_pages.h"
#include "corestore/pages/chart_index.h"
#include "corestore/pages/chart_marks.h"
#include "corestore/pages/paginator.h"
#include "corestore/shared/queries.h"

using namespace korveld;

namespace {

struct Request {
    bool charts;
    bool index;
    int generations;
    int gensPerPage;
};

// The charts of one report. They are numbered in the order in which they are found, and walked in
// that order; within a chart a father's whole line goes before the mother's.
class PedigreeReport {
public:
    // Only the first root is placed here; the roots of later charts were placed on the chart that
    // led to them. The spouse is indexed at position 0 and gets no mark.
    PedigreeReport(const Request& request, const PedChart& first)
        : request_(request), nextChart_(first.firstContinuation) {
        AddChart(first);
        Place(first.rootRin, first, 1);
        if (request_.index) index_.Add({first.spouseRin, first.number, 0});
    }

    void Walk(platform::Progress& progress) {
        // The list grows as it is walked.
        for (int32_t i = 0; i < charts_.Count(); ++i) {
            // This reference is held while the walk adds charts, and the pages keep pointers to
            // charts too, so the list must not move its elements as it grows.
            PedChart& chart = charts_[i];
            // The next free number is the one the first continuation of this chart will get. If
            // chart 1 is continued by 2 and 3, chart 2 starts with 4 here.
            chart.firstContinuation = nextChart_;
            WalkParents(ParentsOf(chart.rootRin), chart, 1, chart.generation);
            ShowPageCount(progress, pages_.Count());
        }
        AddIndexPages();
        ShowPageCount(progress, pages_.Count());
    }

    ReportPageList<PedPage>& Pages() { return pages_; }
    const PedigreeIndex& Index() const { return index_; }

private:
    void AddChart(const PedChart& chart) {
        const PedChart& stored = charts_[charts_.Add(chart) - 1];
        if (request_.charts) pages_.Add({pages_.Count() + 1, PEDPAGE_CHART, &stored, 0});
    }

    // Each page records the index of its first row, counted from 0. Without a requested index
    // there are no entries, and so no pages.
    void AddIndexPages() {
        index_.Sort();
        for (int32_t first = 0; first < index_.Count(); first += PEDINDEX_ROWS) {
            pages_.Add({pages_.Count() + 1, PEDPAGE_INDEX, nullptr, first});
        }
    }

    // False for someone who already stands elsewhere.
    bool Place(int32_t rin, const PedChart& chart, int position) {
        if (!CurrentChartMarks().Place(rin, {chart.number, position})) return false;
        if (request_.index) index_.Add({rin, chart.number, position});
        return true;
    }

    // The position and the generation are those of their child.
    void WalkParents(const Parents& parents, const PedChart& chart, int position, int generation) {
        if (generation >= request_.generations) return;
        // Positions number the chart as a binary tree: the root is 1, the parents 2 and 3, and the
        // mother's parents 6 and 7.
        WalkPerson(parents.father, parents, chart, 2 * position, generation + 1);
        WalkPerson(parents.mother, parents, chart, 2 * position + 1, generation + 1);
    }

    // Someone already placed ends the line here, so their ancestors are not walked twice and no
    // second chart is opened for them.
    void WalkPerson(int32_t rin, const Parents& couple, const PedChart& chart, int position,
                    int generation) {
        if (!IsLiveIndividual(rin) || !Place(rin, chart, position)) return;
        const Parents parents = ParentsOf(rin);
        // With 4 generations per page, chart 1 covers generations 1 to 4. A person in generation 4
        // with known parents becomes the root of a new chart that covers 4 to 7, and so stands on
        // both.
        if (generation < chart.generation + request_.gensPerPage - 1) {
            WalkParents(parents, chart, position, generation);
        } else if (generation < request_.generations && (parents.father || parents.mother)) {
            const int32_t spouse = rin == couple.father ? couple.mother : couple.father;
            AddChart(
                {rin, spouse, couple.mrin, nextChart_++, chart.number, position, 0, generation});
        }
    }

    Request request_;
    int32_t nextChart_;
    ReportWorkList<PedChart> charts_;
    ReportPageList<PedPage> pages_;
    PedigreeIndex index_;
};

std::optional<PedigreeReport> report;

}  // namespace

// A blank form counts as one page but has no report behind it, so looking that page up gives null.
// A chart needs room for the root and at least the parents, hence the minimum of two generations
// per page.
int32_t DETERMINEPEDPAGES(int16_t type, int16_t index, int16_t indexOnly, int16_t generations,
                          int16_t gensPerPage, int32_t firstChart, int32_t sameAsChart,
                          int16_t sameAsPosition, int32_t contChart, int32_t startRin,
                          int32_t mrin) {
    RELEASEPEDPAGES();
    if (type == PEDTYPE_BLANK) return 1;
    if (!IsLiveIndividual(startRin) || gensPerPage < 2) return 0;
    return Guarded(0, [&] {
        const bool single = type == PEDTYPE_SINGLE;
        const int32_t spouse = CoupleOf(mrin).PartnerOf(startRin);
        // A single chart has its generations capped at what one page holds, so nobody on its edge
        // can open a continuation.
        report.emplace(
            Request{!indexOnly, index != 0,
                    single ? std::min(generations, gensPerPage) : generations, gensPerPage},
            PedChart{startRin, spouse, mrin, firstChart, sameAsChart, sameAsPosition, contChart,
                     1});
        // The constructor has already added the only page, so the walk is not needed for the
        // count. The ancestors then get no marks.
        if (single && !index) return report->Pages().Count();
        return RunUnder(CALCPEDPAGEDLGPROC, [](platform::Progress& progress) {
            report->Walk(progress);
            return report->Pages().Count();
        });
    });
}

const PedPage* GETPEDSTACK(int32_t page) {
    return report ? FindPage(report->Pages(), page) : nullptr;
}

const PedIndexRec* GETINDEXREC(int32_t n) {
    return report ? report->Index().At(n) : nullptr;
}

// Pages and index records handed out earlier point into the report and end with it.
void RELEASEPEDPAGES() {
    report.reset();
    CurrentChartMarks().Clear();
}
