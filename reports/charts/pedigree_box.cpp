/*
 * Fills in one position of a pedigree chart: the name above its line, and rows for birth, wedding
 * and death below it. The generation picks the row spacing from a table, and that decides whether
 * there are places, or a single row for whichever event is known. Texts are measured in the font
 * selected in the device context, so the order of selecting, measuring and drawing matters
 * throughout. Most horizontal room is cut back by ClearOfNumbers, because the position numbers of
 * later generations stand among the rows.
 */
#include "reports/charts/pedigree_box.h"

#include <algorithm>

#include "app/model/name.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "platform/text.h"
#include "reports/charts/pedigree_fonts.h"
#include "reports/charts/pedigree_frame.h"
#include "reports/job/report_text.h"
#include "reports/job/squeezed_text.h"

namespace marrowfen {
namespace {

namespace font = pedigree_font;

// For each generation: from one event's row to the next, and to its place (0: no places).
struct RowSpacing {
    // 0 where the box has a single row, which then shows one event of the person's life and no
    // wedding.
    int event;
    int place;
};
constexpr RowSpacing kRowSpacing[kMostGensPerPage] = {
    {350, 167}, {350, 167}, {350, 167}, {280, 140}, {140, 0}, {0, 0},
};

constexpr int kBirthRow = 0;
constexpr int kWeddingRow = 1;

constexpr int kNameIndent = 15;
// High enough that the descenders of a name keep clear of its line, and of the root's thick one.
constexpr int kNameRise = 135;
constexpr int kRootNameRise = 155;
constexpr int kRowDrop = 10;
// Between a text and a position number further on in its row.
constexpr int kNumberClearance = 40;
// At the end of the birth row stand the ordinance letters, and last the continuation number.
constexpr int kLettersRoom = 600;
constexpr int kContinuationRoom = 200;
// Five letters of 80 fill the space from 600 to 200 before the line's end, just up to the room for
// the continuation number.
constexpr int kLetterStep = 80;
constexpr int kLetterCount = 5;
constexpr int kLoneMrinIndent = 570;
// The smallest type for a name, as a share of its font: as large as the captions.
constexpr int kSmallestNameShare = 3;
constexpr int kSmallestNameParts = 4;
// Of both faces, in tenths of the font's height.
constexpr int kAscent = 9;

int LineHeightOf(platform::DeviceContext& dc, const platform::Font& font) {
    const platform::FontSelection selection(dc, font);
    return dc.LineHeight();
}

}  // namespace

void DrawChartName(platform::DeviceContext& dc, int x, int end, int y, const CIndividual& person,
                   const AppOptions& options) {
    const int suffix = NameSuffixOf(options, options.PedSuppressRIN);
    // The end can lie before x when a position number stands close after the start of the text, so
    // a negative room is raised to 0.
    const int room = std::max(end - x, 0);
    const std::string whole = FormatIndividualName(person, options, {}, suffix);
    const int natural = dc.TextWidth(whole);
    if (natural <= room) return dc.DrawText(x, y, whole);

    platform::Font font = dc.SelectedFont();
    const int smallest = font.height * kSmallestNameShare / kSmallestNameParts;
    // The natural width is greater than the room here, so it cannot be 0. A name 2000 wide in type
    // 120 high, with room for 1800, is set at 108; the limit would be 90.
    const int height = std::max(font.height * room / natural, smallest);
    // y is the top of the text, so smaller type has to start lower to keep its baseline. From 120
    // to 108 that is 12 * 9 / 10, or 10.
    const int drop = (font.height - height) * kAscent / 10;
    font.height = height;
    const platform::FontSelection smaller(dc, font);
    // Measured again, since the limit may have stopped the reduction and the width of type need
    // not shrink exactly with its height.
    if (dc.TextWidth(whole) <= room) return dc.DrawText(x, y - drop, whole);
    dc.DrawText(x, y - drop, FormatIndividualName(person, options, FitWidth(dc, room), suffix));
}

// Options and layout are held by reference and must outlive the box. The line is a copy, so moving
// its left end leaves the layout as it was.
PedigreeBox::PedigreeBox(platform::DeviceContext& dc, const AppOptions& options,
                         const PedigreeChartLayout& layout, int position)
    : dc_(dc),
      options_(options),
      layout_(layout),
      position_(position),
      generation_(GenerationOf(position)),
      line_(layout.LineOf(position)),
      numberHeight_(LineHeightOf(dc, font::kBold)) {
    // The root's line begins further left, but its events must clear the bracket.
    if (position == 1) line_.left = layout.rootBracket;
}

bool PedigreeBox::HasOneRow() const {
    return kRowSpacing[generation_ - 1].event == 0;
}

bool PedigreeBox::HasPlaces() const {
    return kRowSpacing[generation_ - 1].place != 0;
}

// In generation 4, row 1 stands 290 below the line, which is 10 for the drop and 280 for the step.
int PedigreeBox::RowY(int row) const {
    return line_.y - kRowDrop - row * kRowSpacing[generation_ - 1].event;
}

// A mother's box has no wedding row, so her death takes row 1 and a father's or the root's takes
// row 2.
int PedigreeBox::DeathRow() const {
    return IsMothersPosition(position_) ? kWeddingRow : kWeddingRow + 1;
}

// Select the text's font first, as its line height decides which numbers are beside it. Y falls
// down the page, so two spans overlap when each one's top is above the other's bottom. The end
// shrinks with each number that is in the way, whatever their order: a number at 3000 leaves 2960.
// The box's own number stands left of its texts and does not count.
int PedigreeBox::ClearOfNumbers(int x, int top, int end) const {
    const int bottom = top - dc_.LineHeight();
    for (int position = 1; position <= layout_.PositionCount(); ++position) {
        const platform::Point number = layout_.NumberOf(position);
        const bool beside = number.y - numberHeight_ < top && number.y > bottom;
        if (beside && number.x > x && number.x - kNumberClearance < end) {
            end = number.x - kNumberClearance;
        }
    }
    return end;
}

void PedigreeBox::DrawPerson(const CIndividual& person, const CMarriage* marriage) const {
    dc_.SelectFont(position_ == 1 ? font::kRootName : font::kFacts);
    DrawName(person);

    const CEvent& birth = person.detail->birth;
    const CEvent& death = person.detail->death;
    const IndivFullDetails& full = person.Full();
    if (HasOneRow()) {
        // Birth and burial compete for the same row here, so burial is "Bu". On the death row
        // below, a plain "B" cannot be taken for birth.
        DrawEvent(kBirthRow,
                  {{"B", birth}, {"C", full.christening}, {"D", death}, {"Bu", full.burial}});
    } else {
        DrawEvent(kBirthRow, {{"B", birth}, {"C", full.christening}});
        DrawEvent(DeathRow(), {{"D", death}, {"B", full.burial}});
    }
    if (options_.ShowVesk) DrawOrdinances(person, marriage);
}

void PedigreeBox::DrawReference(const CIndividual& person, korveld::ChartMark mark) const {
    const int x = line_.left + kNameIndent;
    dc_.SelectFont(font::kPlain);
    DrawName(person);
    dc_.DrawText(x, line_.y - kRowDrop, text::kPersonIsSameAs);
    const int y = line_.y - (HasPlaces() ? 110 : 95);
    DrawSqueezed(dc_, x, ClearOfNumbers(x, y, line_.right), y,
                 platform::Format(text::kPositionOnChart, mark.place, mark.sheet));
}

void PedigreeBox::DrawEmpty() const {
    DrawRow(kBirthRow, "B", {}, {});
    if (!HasOneRow()) DrawRow(DeathRow(), "D", {}, {});
}

// Not for a mother's position, where row 1 holds the death. Without a marriage the label still
// stands, with nothing after it.
void PedigreeBox::DrawWedding(const CMarriage* marriage) const {
    if (HasOneRow()) return;
    const CEvent wedding = marriage ? marriage->marriage : CEvent();
    std::string number;
    if (marriage && !options_.PedSuppressMRIN) {
        number = platform::Format("-- %d", options_.DisplayedMrin(marriage->mrin));
    }

    if (wedding.IsEmpty()) {
        DrawRow(kWeddingRow, "M", {}, wedding);
        // DrawRow has left the facts font selected, which both the measuring and the drawing of
        // the number rely on.
        const int x = line_.left + kLoneMrinIndent;
        const int y = RowY(kWeddingRow);
        DrawSqueezed(dc_, x, ClearOfNumbers(x, y, line_.right), y, number);
    } else {
        // Date and number are joined into one text so that they are squeezed together when the row
        // is short.
        const std::string date = FormatDate(wedding.date) + (number.empty() ? "" : "   " + number);
        DrawRow(kWeddingRow, "M", date, wedding);
    }
}

void PedigreeBox::DrawContinuation(int chartNumber) const {
    dc_.SelectFont(font::kBold);
    DrawSqueezed(dc_, line_.right - kContinuationRoom, line_.right, line_.y - kRowDrop,
                 std::to_string(chartNumber), Align::Right);
}

void PedigreeBox::DrawName(const CIndividual& person) const {
    const bool isRoot = position_ == 1;
    // The root's name begins at the layout's own left end, because line_ was moved to the bracket
    // for the events.
    const int x = isRoot ? layout_.root.left : line_.left + kNameIndent;
    const int y = line_.y + (isRoot ? kRootNameRise : kNameRise);
    DrawChartName(dc_, x, ClearOfNumbers(x, y, line_.right - kNameIndent), y, person, options_);
}

void PedigreeBox::DrawOrdinances(const CIndividual& person, const CMarriage* marriage) const {
    const IndivFullDetails& full = person.Full();
    // In the order of the first five entries of kOrdinanceLegend, which supply the letters by the
    // same index. Without a marriage the last two are false and the store is not asked.
    const bool done[kLetterCount] = {
        full.baptism.GetState() == ORDSTATE_DONE,
        full.endowment.GetState() == ORDSTATE_DONE,
        full.sealingToParents.GetState() == ORDSTATE_DONE,
        marriage && DLLISMARSEALED(marriage->mrin, STORE_MARR),
        marriage && DLLISCHILDORDDONE(marriage->mrin, STORE_MARR),
    };
    dc_.SelectFont(font::kBold);
    for (int i = 0; i < kLetterCount; ++i) {
        // The place depends on the index alone, so a letter keeps its column when those before it
        // are missing.
        const int x = line_.right - kLettersRoom + i * kLetterStep;
        if (done[i]) dc_.DrawText(x, line_.y, kOrdinanceLegend[i].letter);
    }
}

// The list needs at least one event, and its order is the order of preference: a christening shows
// only when the birth is empty.
void PedigreeBox::DrawEvent(int row, std::initializer_list<LabelledEvent> events) const {
    const auto known = std::ranges::find_if(events, [](auto& e) { return !e.event.IsEmpty(); });
    const LabelledEvent& chosen = known == events.end() ? *events.begin() : *known;
    DrawRow(row, chosen.label, FormatDate(chosen.event.date), chosen.event);
}

// Leaves the facts font selected for the text that follows. The fact begins 170 from the line's
// left end after one letter, and 230 after two.
int PedigreeBox::DrawLabel(int y, std::string_view label) const {
    const int colon = line_.left + (label.size() == 1 ? 110 : 170);
    dc_.SelectFont(font::kBold);
    dc_.DrawText(line_.left + 10, y + 6, label);
    dc_.DrawText(colon, y + 6, ":");
    dc_.SelectFont(font::kFacts);
    return colon + 60;
}

void PedigreeBox::DrawRow(int row, std::string_view label, std::string_view date,
                          const CEvent& event) const {
    const int y = RowY(row);
    int dateEnd = line_.right;
    // Only the birth row shares its height with the letters and the continuation number, so the
    // other rows may run to the line's end.
    if (row == kBirthRow) {
        dateEnd = line_.right - (options_.ShowVesk ? kLettersRoom : kContinuationRoom) - 10;
    }
    // The label must come before ClearOfNumbers, which measures in the font that DrawLabel
    // selects.
    const int dateX = DrawLabel(y, label);
    DrawSqueezed(dc_, dateX, ClearOfNumbers(dateX, y, dateEnd), y, date);
    if (!HasPlaces()) return;

    const int placeY = y - kRowSpacing[generation_ - 1].place;
    const int x = DrawLabel(placeY, "P");
    const int end = ClearOfNumbers(x, placeY, line_.right);
    dc_.DrawText(x, placeY, FitDatePlace(event, FitWidth(dc_, end - x)));
}

}  // namespace marrowfen
