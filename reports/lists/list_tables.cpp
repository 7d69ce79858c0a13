/*
 * Defines the columns of each list and the functions that fill one row of it. TableOf picks a
 * constant table by the kind of report; its row function gets a record number, loads the record
 * and draws its cells through the frame. Where a name stands before a date or year, the date is
 * drawn first, since its left edge tells how much room the name has. Positions are those on wide
 * paper, and the frame shifts them.
 */
#include "reports/lists/list_tables.h"

#include <algorithm>
#include <optional>

#include "corestore/shared/queries.h"
#include "reports/job/report_text.h"
#include "res/strings/common.h"
#include "res/strings/lists.h"

namespace marrowfen {
namespace {

using namespace text::list;

constexpr int kWideRight = 8000;
constexpr int kNarrowRight = 7950;

// A day of the calendar ends at `right`. A word, or a date without a proper year, is centred.
struct DateColumn {
    // A proper date may reach back from `right` by `width` before it is squeezed. A word is
    // centred `middleInset` before `right`, so the two kinds of text take different room in the
    // same column.
    int right;
    int width;
    int middleInset = 400;
};

// Returns where the date begins.
int DrawDate(ListFrame& frame, const DateColumn& column, const DateValue& date) {
    constexpr int kFirstProperYear = 100;
    constexpr int kOverhang = 50;
    const std::string text = FormatDate(date);
    // The sorted-out cases are a status word and a year below 100, including 0 for none; these go
    // on to be centred.
    if (date.year >= kFirstProperYear && !IsStatus(date)) {
        const int left = column.right - column.width;
        return column.right - frame.Cell(left, column.right, text, Align::Right);
    }
    // With `right` 4050 and an inset of 350 the middle is 3700 and the cell runs from 3300 to
    // 4100, 50 beyond the column. A word 300 wide then begins at 3550, which is what the caller
    // gets back.
    const int middle = column.right - column.middleInset;
    const int reach = column.middleInset + kOverhang;
    return middle - frame.Cell(middle - reach, middle + reach, text, Align::Center) / 2;
}

// Returns where the year begins. A status word has none.
int DrawYear(ListFrame& frame, int right, const DateValue& date) {
    // Without a year nothing is drawn, and `right` itself comes back, so a caller that places a
    // name by the result still has to keep its own distance.
    return date.year != 0 ? right - frame.NumberCell(right, date.year) : right;
}

// The name has the room that the date of birth leaves.
void DrawLife(ListFrame& frame, const CIndividual& person, const DateColumn& born,
              const DateColumn& died) {
    constexpr int kRoomForNoDate = 400;
    const DateValue& birth = BeginningOf(person).date;
    // DrawDate both draws the birth and gives the limit for the name. In a column that ends at
    // 4050, a date 900 wide leaves the name room up to 4050 - 900 - 120 = 3030; with no date the
    // name may run to 3650.
    frame.PersonCells(person, HasDate(birth) ? DrawDate(frame, born, birth) - ListFrame::kGap
                                             : born.right - kRoomForNoDate);
    DrawDate(frame, died, EndOf(person).date);
}

constexpr Heading DateHeading(const char* upper, const char* lower, const DateColumn& column) {
    return {.upper = upper, .lower = lower, .x = column.right - 500, .lowerIndent = 30};
}

// Turns a function that draws a loaded person into one that takes a RIN, as ListTable wants. It
// loads at Level::Full because the rows read event and ordinance details. A RIN that can't be
// loaded leaves its line empty.
template <void (*draw)(ListFrame&, const CIndividual&)>
void IndividualRow(ListFrame& frame, int32_t rin) {
    if (const IndividualPtr person = LoadIndividual(rin, Level::Full)) draw(frame, *person);
}

// The duplicates and the sorted lists tell namesakes apart by one relative each.
namespace related {

// The columns are packed closely: a centred birth reaches to 4100, and a death date may begin at
// 4120. Moving one means checking the reach of its neighbours.
constexpr DateColumn kBirth = {4050, 1800, 350};
constexpr DateColumn kDeath = {5300, 1180, 350};
constexpr int kMark = 5450;
constexpr int kMarkWidth = 110;
constexpr int kMrin = 6000;
constexpr int kRelativeName = 6125;

constexpr Heading kHeadings[] = {
    DateHeading(kBorn, kOrChristened, kBirth),
    DateHeading(kDied, kOrBuried, kDeath),
    {"", text::kMrin, kMrin, Align::Right},
    {"", kRelative, kRelativeName},
};

struct Relative {
    const char* mark;
    int32_t mrin;
    int32_t rin;
};

std::optional<Relative> NearestRelativeOf(int32_t rin) {
    const std::vector<int32_t> marriages = korveld::MarriagesOf(rin);
    for (const int32_t mrin : marriages) {
        const int32_t spouse = korveld::CoupleOf(mrin).PartnerOf(rin);
        // A marriage without a known partner is passed over, so a spouse from a later marriage can
        // still be found.
        if (spouse != 0) return Relative{kSpouseMark, mrin, spouse};
    }
    const korveld::Parents parents = korveld::ParentsOf(rin);
    if (parents.mrin == 0) return std::nullopt;
    // The father is preferred, and the mother serves when he is not known.
    for (const int32_t parent : {parents.father, parents.mother}) {
        if (parent != 0) return Relative{kParentMark, parents.mrin, parent};
    }
    for (const int32_t mrin : marriages) {
        const std::vector<int32_t> children = korveld::ChildrenOf(mrin);
        if (!children.empty()) return Relative{kChildMark, mrin, children.front()};
    }
    return std::nullopt;
}

void DrawRow(ListFrame& frame, const CIndividual& person) {
    DrawLife(frame, person, kBirth, kDeath);
    const std::optional<Relative> relative = NearestRelativeOf(person.rin);
    if (!relative) return;
    frame.Cell(kMark, kMark + kMarkWidth, relative->mark);
    // The mark and the number share the room up to kMrin: the mark stands at the left, and the
    // number, in the form the user sees, ends at the right.
    frame.Cell(kMark + kMarkWidth, kMrin,
               std::to_string(frame.Options().DisplayedMrin(relative->mrin)), Align::Right);
    frame.RelativeCell(kRelativeName, kWideRight, relative->rin);
}

// An arrow from the initials of "Spouse, Parent or Child" to the column of the marks.
void DrawLegend(ListFrame& frame) {
    // These offsets point at the initials within the drawn heading, so they depend on its words
    // and on the heading font. A change to either calls for new offsets.
    constexpr int kInitials[] = {kRelativeName + 50, kRelativeName + 670, kRelativeName + 1370};
    constexpr int kInitialsY = ListFrame::kLowerHeadingY;
    constexpr int kShaftY = kInitialsY + 60;
    constexpr int kBarbsY = -500;
    constexpr int kBarbReach = 40;
    constexpr platform::Point kTip = {kMark + kBarbReach, -590};
    for (const int x : kInitials) frame.DrawPath({{x, kInitialsY}, {x, kShaftY}});
    // One shaft serves all three initials: it starts above the last, runs left over the other two,
    // and turns down at the tip. The tip at -590 stops short of the first rule under the headings
    // at -620.
    frame.DrawPath({{kInitials[2], kShaftY}, {kTip.x, kShaftY}, kTip});
    frame.DrawPath({{kTip.x - kBarbReach, kBarbsY}, kTip, {kTip.x + kBarbReach, kBarbsY}});
}

constexpr ListTable Table(const char* title) {
    return {{title, kWideRight, true, kHeadings}, IndividualRow<DrawRow>, DrawLegend};
}

constexpr ListTable kDuplicates = Table(kDuplicatesTitle);
constexpr ListTable kSorted = Table(kSortedTitle);

}  // namespace related

namespace unlinked {

// No inset is given, so words are centred 400 before the edge: a birth word reaches to 6050, just
// short of 6070, where a death date may begin.
constexpr DateColumn kBirth = {6000, 1800};
constexpr DateColumn kDeath = {7300, 1230};

constexpr Heading kHeadings[] = {
    DateHeading(kBorn, kOrChristened, kBirth),
    DateHeading(kDied, kOrBuried, kDeath),
};

void DrawRow(ListFrame& frame, const CIndividual& person) {
    DrawLife(frame, person, kBirth, kDeath);
}

constexpr ListTable kTable = {{kUnlinkedTitle, kWideRight, true, kHeadings},
                              IndividualRow<DrawRow>};

}  // namespace unlinked

namespace ordinances {

constexpr int kBirthYear = 4100;
constexpr int kDeathYear = 4650;
constexpr int kRoomForNoYear = 200;
constexpr DateColumn kBaptism = {5750, 1030};
constexpr DateColumn kEndowment = {6850, 1030};
constexpr DateColumn kSealingToParents = {kNarrowRight, 1030};

constexpr Heading kHeadings[] = {
    {kBorn, kOrChristened, kBirthYear, Align::Right},
    {kDied, kOrBuried, kDeathYear, Align::Right},
    {"", kBaptized, kBaptism.right, Align::Right},
    {"", kEndowed, kEndowment.right, Align::Right},
    {kSealedTo, kParents, kSealingToParents.right - 400, Align::Center},
};

void DrawRow(ListFrame& frame, const CIndividual& person) {
    const int yearLeft = DrawYear(frame, kBirthYear, BeginningOf(person).date);
    // A year 280 wide begins at 3820, so the name ends by 3700. Without a year the first term
    // would be 3980, and the second holds the name to 3900.
    frame.PersonCells(person, std::min(yearLeft - ListFrame::kGap, kBirthYear - kRoomForNoYear));
    DrawYear(frame, kDeathYear, EndOf(person).date);
    DrawDate(frame, kBaptism, person.Full().baptism.date);
    DrawDate(frame, kEndowment, person.Full().endowment.date);
    DrawDate(frame, kSealingToParents, person.Full().sealingToParents.date);
}

constexpr ListTable kTable = {{kOrdinancesTitle, kNarrowRight, true, kHeadings},
                              IndividualRow<DrawRow>};

}  // namespace ordinances

namespace sealings {

constexpr int kHusbandName = 950;
constexpr int kWifeName = 3450;
constexpr int kNamesEnd = 6000;
constexpr int kGapAfterName = 50;
constexpr int kWeddingYear = 6350;
constexpr DateColumn kSealingToSpouse = {kNarrowRight, 1500};

constexpr Heading kHeadings[] = {
    {"", text::kMrin, kHusbandName - 100, Align::Right},
    {"", kHusband, kHusbandName + 200},
    {"", kWife, kWifeName + 200},
    {text::kMarriage, kYear, kWeddingYear - 150, Align::Center},
    {kDateOf, kSealing, kSealingToSpouse.right - 500, Align::Center},
};

void DrawRow(ListFrame& frame, int32_t mrin) {
    const MarriagePtr marriage = LoadMarriage(mrin);
    if (!marriage) return;
    // The record is loaded by its stored number, but the number printed is the displayed one.
    frame.NumberCell(kHusbandName - ListFrame::kGap, frame.Options().DisplayedMrin(mrin));
    frame.RelativeCell(kHusbandName, kWifeName - kGapAfterName, marriage->husbandRin);
    frame.RelativeCell(kWifeName, kNamesEnd - kGapAfterName, marriage->wifeRin);
    DrawYear(frame, kWeddingYear, marriage->marriage.date);
    DrawDate(frame, kSealingToSpouse, marriage->sealing.date);
}

// Its rows are marriages, so the flag is false: the frame leaves out the RIN and name headings,
// and the row function takes the MRIN without going through IndividualRow.
constexpr ListTable kTable = {{kSealingsTitle, kNarrowRight, false, kHeadings}, DrawRow};

}  // namespace sealings

}  // namespace

// The frame keeps a reference to the form within the table, which is sound because the tables are
// constants that last as long as the program.
const ListTable& TableOf(ReportKind kind) {
    switch (kind) {
        case RPT_UNLINKED:
            return unlinked::kTable;
        case RPT_DUPLICATES:
            return related::kDuplicates;
        case RPT_MISSING_ORDINANCES:
            return ordinances::kTable;
        case RPT_MISSING_SEALINGS:
            return sealings::kTable;
        default:
            return related::kSorted;
    }
}

}  // namespace marrowfen
