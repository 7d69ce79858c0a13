#include "reports/sheets/sheet_text.h"

#include <algorithm>

#include "app/model/name.h"
#include "corestore/shared/queries.h"
#include "res/strings/sheets.h"

namespace marrowfen {

CIndividual SheetPerson(int32_t rin) {
    return {korveld::ReadIndividual(rin).value_or(EmptyIndivRecord()), Level::Full};
}

CMarriage SheetMarriage(int32_t mrin) {
    return CMarriage(korveld::ReadMarriage(mrin).value_or(EmptyMarrRecord()));
}

std::string SexLetter(const CIndividual& person) {
    const char sex = person.Full().sex;
    return sex == 'M' || sex == 'F' ? std::string(1, sex) : "";
}

SheetNames::SheetNames(const platform::TextMeasurer& measurer, const AppOptions& options,
                       bool suppressRin)
    : measurer_(measurer),
      options_(options),
      suffix_(suppressRin ? APPEND_NOTHING : options.AppendVal) {}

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
    const platform::Font asked = dc.SelectedFont();
    platform::Font font = asked;
    const int width = dc.TextWidth(text);
    if (width > right - left) font.height = std::max(asked.height * (right - left) / width, 1);
    const platform::FontSelection fitted(dc, font);
    const int lostAscent = (asked.height - font.height) * 9 / 10;
    dc.DrawText(std::max(left, std::min(x, right - dc.TextWidth(text))), y - lostAscent, text);
}

}  // namespace marrowfen
