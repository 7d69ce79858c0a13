/*
 * Draws one page of a pedigree chart: heading, empty tree, submitter, spouse, root, then the
 * ancestors couple by couple. Drawing a person in full also looks up the parents, within the
 * generations asked for, and leaves them in a table under the child's position, where the drawing
 * of that couple finds them. Someone whose mark names another place becomes a reference, and the
 * line is not followed from here. In a cascading report, people in the last generation who have
 * parents get the number of the chart that continues them.
 */
#include <algorithm>
#include <vector>

#include "app/model/name.h"
#include "corestore/shared/queries.h"
#include "reports/charts/pedigree_box.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/charts/pedigree_frame.h"
#include "reports/charts/pedigree_pages.h"
#include "reports/job/report_job.h"
#include "reports/job/report_text.h"
#include "reports/job/squeezed_text.h"

namespace marrowfen {
namespace {

namespace font = pedigree_font;

// For four, five and six generations, whose submitter boxes grow narrower.
constexpr platform::Font kSubmitterFonts[] = {font::kBold, font::kPlain, font::kCaption};
constexpr int kSubmitterCellDrop = 170;
// Clear of the line, descenders too.
constexpr int kSpouseNameRise = 135;

class ChartPageDrawing {
public:
    ChartPageDrawing(platform::DeviceContext& dc, const CReportJob& job, const PedChart& chart)
        : dc_(dc),
          job_(job),
          options_(job.Options()),
          chart_(chart),
          layout_(PedigreeChartLayout::ForChart(
              std::clamp(job.Params().gensPerPage, kFewestGensPerPage, kMostGensPerPage),
              dc.PageSize())),
          frame_(dc, layout_),
          parentsOf_(layout_.PositionCount() + 1),
          nextContinuation_(chart.firstContinuation) {}

    // The root has to come before the couples, and the couples in rising order: position 2 stores
    // the parents that DrawCouple(4) reads. Continuation numbers are handed out in the same order.
    void Draw() {
        DrawHeading();
        frame_.DrawTree();
        DrawSubmitter();
        DrawSpouse();
        DrawRoot();
        for (int father = 2; father < layout_.PositionCount(); father += 2) DrawCouple(father);
    }

private:
    // What DrawAncestor left in a box; DrawCouple decides from it whether to print the wedding.
    enum class Shown { Nobody, Reference, InFull };

    PedigreeBox BoxAt(int position) const { return {dc_, options_, layout_, position}; }

    void DrawHeading() const {
        frame_.DrawTitle(std::to_string(chart_.number));
        // A chart that names itself at position 1 as its origin continues nothing. Chart 5 coming
        // from position 8 of chart 1 gets the line, with 8 and 1 filled in.
        if (chart_.fromChart != chart_.number || chart_.fromPosition != 1) {
            frame_.DrawSameAs(std::to_string(chart_.fromPosition),
                              std::to_string(chart_.fromChart));
        }
        if (options_.ShowVesk) {
            // Dropping the last code leaves five rows, at -800, -940 and so on down to -1360.
            const auto codes = std::span(kOrdinanceLegend).first(kOrdinanceLegend.size() - 1);
            frame_.DrawLegend(text::kOrdinanceCodes, codes, {-645, -800, -140, 140});
        }
    }

    void DrawSubmitter() const {
        if (!options_.PedIncludeSubmit) {
            dc_.SelectFont(font::kCaption);
            dc_.DrawText(layout_.left, layout_.dateRow, job_.DateStamp());
            return;
        }
        frame_.DrawSubmitterBox();

        const PedigreeChartLayout::SubmitterBox& box = layout_.submitter;
        const Submitter& submitter = options_.submitter;
        const int left = box.frame.left + kSubmitterInset;
        const int right = box.frame.right - kSubmitterInset;
        // The clamp in the constructor keeps this index inside the three fonts; five generations
        // take the second, kPlain.
        dc_.SelectFont(kSubmitterFonts[layout_.generations - kFewestGensPerPage]);
        int y = box.firstLine;
        DrawSqueezed(dc_, left, right, y, submitter.name);
        for (const std::string& line : submitter.address) {
            // y moves before the line is drawn, so the first address line is one step from the
            // name and cannot overprint it.
            DrawSqueezed(dc_, left, right, y += box.lineStep, line);
        }
        y = box.rule - kSubmitterCellDrop;
        DrawSqueezed(dc_, left, box.divider - kSubmitterInset, y, submitter.phone);
        DrawSqueezed(dc_, box.divider + box.dateIndent, right, y, job_.DateStamp());
    }

    void DrawSpouse() const {
        const IndividualPtr spouse = LoadIndividual(chart_.spouseRin, Level::Names);
        if (!spouse) return;
        const NameLine& line = layout_.spouse;
        dc_.SelectFont(font::kPlain);
        DrawChartName(dc_, line.left, line.right, line.y + kSpouseNameRise, *spouse, options_);
    }

    // When the root cannot be loaded, no parents are stored, and the couples start from default
    // entries.
    void DrawRoot() {
        const IndividualPtr root = LoadIndividual(chart_.rootRin, Level::Full);
        if (!root) return;
        const MarriagePtr marriage = LoadMarriage(chart_.mrin);
        BoxAt(1).DrawPerson(*root, marriage.get());
        BoxAt(1).DrawWedding(marriage.get());
        FollowParents(1, root->rin);
    }

    void DrawCouple(int fatherPosition) {
        // Halving the father's position gives the child's: the couple at 6 and 7 are the parents
        // of 3.
        const korveld::Parents couple = parentsOf_[fatherPosition / 2];
        const MarriagePtr marriage = LoadMarriage(couple.mrin);
        const Shown father = DrawAncestor(fatherPosition, couple.father, marriage.get());
        const Shown mother = DrawAncestor(fatherPosition + 1, couple.mother, marriage.get());
        // A father shown as a reference suppresses the wedding, even if the mother is drawn in
        // full. Otherwise one of the two in full is enough to print it.
        if (father == Shown::Reference) return;
        const bool told = father == Shown::InFull || mother == Shown::InFull;
        BoxAt(fatherPosition).DrawWedding(told ? marriage.get() : nullptr);
    }

    Shown DrawAncestor(int position, int32_t rin, const CMarriage* marriage) {
        const PedigreeBox box = BoxAt(position);
        const IndividualPtr person = LoadIndividual(rin, Level::Full);
        if (!person) {
            box.DrawEmpty();
            return Shown::Nobody;
        }

        // The mark is set first and then read back. If chart 3, position 5 reads back chart 1,
        // position 9, the box refers there, and the parents are not looked up a second time.
        SETPEDDUP(rin, chart_.number, position);
        const korveld::ChartMark mark = korveld::ReadChartMark(rin);
        if (mark != korveld::ChartMark{chart_.number, position}) {
            box.DrawReference(*person, mark);
            return Shown::Reference;
        }
        box.DrawPerson(*person, marriage);
        FollowParents(position, rin);
        return Shown::InFull;
    }

    // Whoever lies beyond the generations asked for has no mark and no index entry, and is left
    // out even where the page has room.
    void FollowParents(int position, int32_t rin) {
        const ReportParams& params = job_.Params();
        // The sum stands for the parents' generation: a chart at generation 1 and a person in its
        // fourth give 5, so a report of four generations stops here.
        if (chart_.generation + GenerationOf(position) > params.generations) return;
        const korveld::Parents parents = korveld::ParentsOf(rin);
        if (GenerationOf(position) < layout_.generations) {
            parentsOf_[position] = parents;
        } else if (params.type == PEDTYPE_CASCADING && (parents.father || parents.mother)) {
            // The number advances just for people with a known parent. Starting from 2, position 8
            // with parents gets 2, position 9 without them gets none, and position 10 with parents
            // gets 3.
            BoxAt(position).DrawContinuation(nextContinuation_++);
        }
    }

    platform::DeviceContext& dc_;
    const CReportJob& job_;
    const AppOptions& options_;
    const PedChart& chart_;
    // Must stay declared before frame_, which keeps a reference to it, and before parentsOf_,
    // which takes its size from it.
    const PedigreeChartLayout layout_;
    const PedigreeFrame frame_;
    std::vector<korveld::Parents> parentsOf_;  // By the position of the child.
    int nextContinuation_;
};

}  // namespace

void DrawPedigreeChart(platform::DeviceContext& dc, const CReportJob& job, const PedChart& chart) {
    ChartPageDrawing(dc, job, chart).Draw();
}

}  // namespace marrowfen
