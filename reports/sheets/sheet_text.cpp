/*
 * Loads people and marriages for the sheets, and fits names and cell texts to a width. Names asked
 * for by RIN or through a marriage end in the same formatting call, which measures with measurer_,
 * so the font to print in has to be selected beforehand.
 */
#include "reports/sheets/sheet_text.h"

#include <algorithm>

#include "app/model/name.h"
#include "corestore/shared/queries.h"
#include "reports/job/report_text.h"
#include "reports/job/squeezed_text.h"
#include "res/strings/sheets.h"

namespace marrowfen {

CIndividual SheetPerson(int32_t rin) {
    return {korveld::ReadIndividual(rin).value_or(EmptyIndivRecord()), Level::Full};
}

CMarriage SheetMarriage(int32_t mrin) {
    return CMarriage(korveld::ReadMarriage(mrin).value_or(EmptyMarrRecord()));
}

SheetNames::SheetNames(const platform::TextMeasurer& measurer, const AppOptions& options,
                       bool suppressRin)
    : measurer_(measurer), options_(options), suffix_(NameSuffixOf(options, suppressRin)) {}

std::string SheetNames::Of(const CIndividual& person, int width) const {
    if (person.rin == 0) return {};
    return FormatIndividualName(person, options_, FitWidth(measurer_, width), suffix_);
}

std::string SheetNames::Of(int32_t rin, int width) const {
    const IndividualPtr person = LoadIndividual(rin, Level::Names);
    return person ? Of(*person, width) : "";
}

std::string SheetNames::OfPartner(const CMarriage& marriage, int32_t rin, int width) const {
    const int32_t partner = korveld::Couple{marriage.husbandRin, marriage.wifeRin}.PartnerOf(rin);
    return partner != 0 ? Of(partner, width) : text::sheet::kUnknown;
}

void DrawWithin(platform::DeviceContext& dc, int left, int right, int x, int y,
                std::string_view text) {
    // With left 100, right 500 and x 300, a text 250 wide starts at 250. One that is 450 wide
    // starts at 100 and is left 400 to be squeezed into.
    const int start = std::max(left, std::min(x, right - dc.TextWidth(text)));
    DrawSqueezed(dc, start, right, y, text);
}

}  // namespace marrowfen
