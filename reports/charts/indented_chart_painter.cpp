/*
 * Draws ancestry and descendancy charts with one person or marriage per line, indented by
 * generation. Counting has the record store determine the pages and fixes the deepest generation,
 * which drawing needs later. Each page record holds the path at which its first line starts, so a
 * page can be drawn without the ones before it. From there a walk moves through the tree in step
 * with the page's lines, and connectors are derived from the walk's current path.
 */
#include "reports/charts/indented_chart_painter.h"

#include "app/model/options.h"
#include "corestore/layout/chart_mark.h"
#include "corestore/layout/chart_walks.h"
#include "reports/charts/indented_page.h"
#include "reports/job/report_job.h"
#include "res/strings/charts.h"

namespace marrowfen {
namespace {

using korveld::AncNode;
using korveld::ChartMark;
using korveld::DescNode;
using korveld::ReadChartMark;
using Toward = IndentedPage::Toward;

constexpr int kTenthOfAnInch = 100;

IndentedStyle AncestryStyle(const AppOptions& options) {
    // The indent option counts tenths of an inch: 3 becomes 300.
    return {.title = text::kAncestryChartFor,
            .titleNameWidth = 5500,
            .indent = options.AncestryIndent * kTenthOfAnInch,
            .lineRoom = 2400,
            .referenceRoom = 3300,
            .suppressRins = options.SuppressRINAnc};
}

IndentedStyle DescendancyStyle(const AppOptions& options) {
    return {.title = text::kDescendantsOf,
            .titleNameWidth = 5600,
            .indent = options.DescendIndent * kTenthOfAnInch,
            .lineRoom = 3000,
            .referenceRoom = 3500,
            .suppressRins = options.SuppressRINDesc};
}

// A parent's stem runs to the child's line, past all of the parent's own ancestors on that side.
void DrawConnectors(const IndentedPage& page, const std::vector<AncNode>& path) {
    // Generation 1 is path[0], so the node at `generation - 2` is the child, whose state tells
    // which parent the path goes through.
    const auto isFather = [&](int generation) {
        return path[generation - 2].state == AncNode::FatherSide;
    };
    const int last = static_cast<int>(path.size());
    for (int generation = 2; generation < last; ++generation) {
        // A stem is needed where the path changes sides. For the father's mother, generation 2 is
        // a father and 3 is not, so the father's stem crosses her line on its way to the child.
        // For the father's father there is no change and no stem.
        if (isFather(generation) != isFather(generation + 1)) page.DrawStem(generation);
    }
    if (last > 1) page.DrawBranch(last, isFather(last) ? Toward::Bottom : Toward::Top);
}

// A stem runs on for as long as a brother or sister, or another marriage, is still to come.
void DrawConnectors(const IndentedPage& page, const std::vector<DescNode>& path) {
    // People stand at even places of the path and marriages at odd ones, so `child - 1` is the
    // marriage that the child comes from.
    for (size_t child = 2; child < path.size(); child += 2) {
        if (!path[child].IsLast() || !path[child - 1].IsLast()) {
            page.DrawStem(path[child].generation);
        }
    }
    const DescNode& node = path.back();
    // A marriage starts the stem of its children, one generation further in. The first person has
    // neither stem nor branch.
    if (node.kind == DescNode::Marriage) {
        page.DrawStem(node.generation + 1);
    } else if (node.generation > 1) {
        page.DrawBranch(node.generation, Toward::Top);
    }
}

void DrawAncestors(IndentedPage& page, std::span<const ChartStep> start, int generations) {
    const auto claimer = [](int32_t rin, int32_t) { return ReadChartMark(rin).place; };
    korveld::AncestryWalk walk(start, generations, claimer);
    for (; !walk.AtEnd() && !page.IsFull(); walk.Next(), page.NextLine()) {
        const AncNode& node = walk.Path().back();
        // Sheet 0 stands for someone who isn't printed elsewhere; a repeated ancestor gets the
        // sheet from the mark.
        page.DrawPerson(walk.Generation(), node.rin,
                        node.repeated ? ReadChartMark(node.rin).sheet : 0);
        DrawConnectors(page, walk.Path());
    }
}

void DrawDescendants(IndentedPage& page, std::span<const ChartStep> start, int generations) {
    korveld::DescendancyWalk walk(start, generations);
    for (; !walk.AtEnd() && !page.IsFull(); page.NextLine()) {
        const std::vector<DescNode>& path = walk.Path();
        const DescNode& node = path.back();
        int printedOn = 0;
        if (node.kind == DescNode::Marriage) {
            // The node before a marriage in the path is the person whose spouse is drawn.
            page.DrawSpouse(node.generation, node.Id(), path[path.size() - 2].Id());
        } else {
            const ChartMark mark = ReadChartMark(node.Id());
            // The mark names the one place where this person is told in full. If that is this very
            // page and line, `printedOn` stays 0; otherwise the line refers to the marked sheet.
            if (mark != ChartMark{page.Number(), page.Line()}) printedOn = mark.sheet;
            page.DrawPerson(node.generation, node.Id(), printedOn);
        }
        DrawConnectors(page, path);
        // Descendants follow only where the person isn't referred elsewhere. This comes after the
        // connectors, because `path` and `node` refer to the walk's own state.
        walk.Next(printedOn == 0);
    }
}

}  // namespace

bool CIndentedChartPainter::IsAncestry() const {
    return job_.Kind() == RPT_ANCESTRY;
}

int CIndentedChartPainter::CountPages(platform::DeviceContext&) {
    const ReportParams& params = job_.Params();
    const auto determine = IsAncestry() ? DETERMINEANCPAGES : DETERMINEDESCPAGES;
    // Goes in as the number of generations asked for and is passed by address, as is the deepest
    // cut. DrawPage reads both, so pages have to be counted first.
    deepestGeneration_ = static_cast<int16_t>(params.generations);
    return determine(params.index, &deepestGeneration_, &deepestCut_, params.startRin);
}

void CIndentedChartPainter::DrawPage(platform::DeviceContext& dc, int page) {
    // Serves both kinds of chart, unlike the calls that determine and release the pages.
    const ChartPage* record = GETANCSTACK(page);
    if (!record) return job_.DrawPageError(dc);

    const auto style = IsAncestry() ? AncestryStyle : DescendancyStyle;
    // Both functions need the same signature for this choice to compile.
    const auto drawLines = IsAncestry() ? DrawAncestors : DrawDescendants;
    IndentedPage sheet(dc, job_, style(job_.Options()), page, deepestGeneration_, deepestCut_);
    sheet.DrawTitles();
    drawLines(sheet, std::span(record->path, record->pathLength), deepestGeneration_);
}

void CIndentedChartPainter::ReleasePages() {
    IsAncestry() ? RELEASEANCPAGES() : RELEASEDESCPAGES();
}

}  // namespace marrowfen
