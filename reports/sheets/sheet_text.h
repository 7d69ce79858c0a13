// Texts that the family group record and the individual summary both put into cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/model/family.h"
#include "app/model/options.h"
#include "platform/device_context.h"

namespace marrowfen {

// With all details. Someone who is missing or cannot be read has RIN 0 and nothing to print.
CIndividual SheetPerson(int32_t rin);
CMarriage SheetMarriage(int32_t mrin);

// Display names, fitted to a width in the selected font.
class SheetNames {
public:
    SheetNames(const platform::TextMeasurer& measurer, const AppOptions& options, bool suppressRin);

    std::string Of(const CIndividual& person, int width) const;
    std::string Of(int32_t rin, int width) const;
    // "UNKNOWN" when the marriage has no other partner.
    std::string OfPartner(const CMarriage& marriage, int32_t rin, int width) const;

private:
    const platform::TextMeasurer& measurer_;
    const AppOptions& options_;
    int suffix_;
};

// Draws a text that cannot be abbreviated, such as a date, at x or as near to it as keeps it
// between `left` and `right`. One that is too long for that is set in smaller type on the same
// baseline.
void DrawWithin(platform::DeviceContext& dc, int left, int right, int x, int y,
                std::string_view text);

}  // namespace marrowfen
