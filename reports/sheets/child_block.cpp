/*
 * Draws the block of one child on a family group sheet: a name row, and under it six rows for
 * events, spouse and marriage. The person is loaded when the block is constructed, and Draw then
 * lays down the rules and fills the rows from top to bottom. For RIN 0 the same steps run, so an
 * empty block keeps its rules and labels.
 */
#include "reports/sheets/child_block.h"

#include "corestore/shared/queries.h"
#include "res/strings/sheets.h"

namespace marrowfen {
namespace {

namespace sheet = text::sheet;

constexpr int kSpouseNameIndent = 420;

// The rows under the name.
enum SubRow { kBorn, kChristened, kDied, kBuried, kSpouse, kMarried, kSubRows };

class ChildBlock {
public:
    // The person's details are read later without a test, so SheetPerson has to give a record with
    // details for RIN 0 too. Labels for handwriting need both an empty child and either the
    // Expanded layout or a blank form.
    ChildBlock(const FormCanvas& form, const FormRow& place, const ChildEntry& child)
        : form_(form),
          metrics_(form.metrics),
          place_(place),
          // The rule over a first row is the children's band, and under a last one there may be
          // the frame of the submission block.
          nameRow_{place.top, place.height / 6, kThickPen},
          entry_(child),
          person_(SheetPerson(child.rin)),
          byHand_(child.rin == 0 && (metrics_.IsExpanded() || form.blank)) {}

    void Draw() const {
        DrawRules();
        DrawName();
        DrawEvents();
        DrawFirstMarriage();
    }

private:
    // What the division leaves over is spread, so that the last row ends on the frame.
    FormRow Row(int subRow) const {
        // Multiplies before dividing, so the rounding doesn't add up. A block 1010 high has a name
        // row of 168 and 842 left: the tops lie 0, 140, 280, 421, 561, 701 and 842 below it, which
        // makes rows of 140 or 141.
        const auto topOf = [&](int row) {
            return nameRow_.Bottom() - (place_.height - nameRow_.height) * row / kSubRows;
        };
        const int penBelow = subRow == kSubRows - 1 ? kThickPen : kThinPen;
        return {topOf(subRow), topOf(subRow) - topOf(subRow + 1), kThinPen, penBelow};
    }

    void DrawRules() const {
        form_.Frame(place_.top, place_.Bottom(), kThinPen);
        form_.Divider(metrics_.sexColumn, place_.top, place_.Bottom());
        for (int row = 0; row < kSubRows; ++row) {
            // The rules begin at the sex column, which leaves the narrow column at the left open
            // from top to bottom.
            form_.Rule(metrics_.sexColumn, metrics_.right, Row(row).top);
        }
    }

    void DrawName() const {
        form_.dc.SelectFont(kFormHeadingFont);
        // The number ends before the left edge of the block, outside its frame.
        form_.dc.DrawTextRight(metrics_.left - kLabelIndent, place_.top,
                               std::to_string(entry_.number));
        if (metrics_.IsExpanded()) form_.Label(metrics_.left, nameRow_, sheet::kSex);
        DrawInSexColumn(nameRow_, korveld::SexLetter(person_.Full().sex));
        // The X for the direct line stands one row below the letter for the sex, in the same
        // column.
        if (entry_.directLine) DrawInSexColumn(Row(kBorn), "X");
        form_.NameRow(nameRow_, metrics_.sexColumn + kLabelIndent, person_);
        if (!byHand_) return;
        form_.Label(metrics_.sexColumn, nameRow_, sheet::kGiven, sheet::kNames);
        form_.SurnameCell(nameRow_, sheet::kLast);
    }

    void DrawInSexColumn(const FormRow& row, std::string_view letter) const {
        const int y = form_.BeginText(metrics_.FactFont(row), row);
        form_.dc.DrawTextCentered(metrics_.left, metrics_.sexColumn, y, letter);
    }

    void DrawEvents() const {
        const IndivFullDetails& full = person_.Full();
        form_.EventCells(Row(kBorn), form_.BirthLabel(byHand_), person_.detail->birth);
        // Ordinances stand beside events they don't belong to, simply to fill the rows: baptism by
        // birth, endowment by christening, sealing to parents by death. The burial row has none.
        form_.OrdinanceCells(Row(kBorn), full.baptism);
        form_.EventCells(Row(kChristened), form_.ChristeningLabel(), full.christening);
        form_.OrdinanceCells(Row(kChristened), full.endowment);
        form_.EventCells(Row(kDied), sheet::kDied, person_.detail->death);
        form_.OrdinanceCells(Row(kDied), full.sealingToParents);
        form_.EventCells(Row(kBuried), sheet::kBuried, full.burial);
    }

    void DrawFirstMarriage() const {
        const std::vector<int32_t> marriages = korveld::MarriagesOf(person_.rin);
        // Without a marriage this asks for number 0, and the labels of both rows are drawn all the
        // same.
        const CMarriage marriage = SheetMarriage(marriages.empty() ? 0 : marriages.front());
        const int32_t spouse = korveld::CoupleOf(marriage.mrin).PartnerOf(person_.rin);
        form_.Label(metrics_.sexColumn, Row(kSpouse), sheet::kSpouse);
        const int x = metrics_.sexColumn + kSpouseNameIndent;
        const int y = form_.BeginText(metrics_.FactFont(Row(kSpouse)), Row(kSpouse));
        // The name has to end before the ordinance column, where the MRIN of the marriage follows
        // on the same line.
        form_.dc.DrawText(x, y, form_.names.Of(spouse, metrics_.ordColumn - x));
        form_.dc.DrawText(metrics_.ordColumn + kLabelIndent, y, form_.MrinText(marriage.mrin));
        form_.EventCells(Row(kMarried), sheet::kMarried, marriage.marriage);
        form_.OrdinanceCells(Row(kMarried), marriage.sealing);
    }

    const FormCanvas& form_;
    const FormMetrics& metrics_;
    FormRow place_;
    FormRow nameRow_;
    ChildEntry entry_;
    CIndividual person_;
    bool byHand_;
};

}  // namespace

void DrawChildBlock(const FormCanvas& form, const FormRow& place, const ChildEntry& child) {
    ChildBlock(form, place, child).Draw();
}

}  // namespace marrowfen
