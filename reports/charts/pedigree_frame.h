// What a pedigree chart and the blank form have in common.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "reports/charts/pedigree_chart_layout.h"
#include "res/strings/charts.h"

namespace marrowfen {

struct OrdinanceCode {
    std::string_view letter;
    std::string_view meaning;
};

// The last is on the blank form only.
inline constexpr std::array<OrdinanceCode, 6> kOrdinanceLegend = {{
    {"B", text::kLegendBaptized},
    {"E", text::kLegendEndowed},
    {"P", text::kLegendSealedToParents},
    {"S", text::kLegendSealedToSpouse},
    {"C", text::kLegendChildrenDone},
    {"F", text::kLegendGroupRecord},
}};

class PedigreeFrame {
public:
    struct LegendRows {
        int heading;
        int first;
        int step;
        int indent;  // Of the meanings.
    };

    PedigreeFrame(platform::DeviceContext& dc, const PedigreeChartLayout& layout)
        : dc_(dc), layout_(layout) {}

    // Empty numbers are left for the user to write in.
    void DrawTitle(std::string_view chartNumber) const;
    void DrawSameAs(std::string_view position, std::string_view chart) const;
    void DrawLegend(std::string_view heading, std::span<const OrdinanceCode> codes,
                    const LegendRows& rows) const;
    // The name lines with their brackets and position numbers.
    void DrawTree() const;
    void DrawRelationCaption(const NameLine& line, const char* relation, int ofPosition) const;
    void DrawSubmitterBox() const;

private:
    void DrawFillIn(int left, int right, int y, int rule, std::string_view number) const;
    void DrawCouple(int fatherPosition) const;

    platform::DeviceContext& dc_;
    const PedigreeChartLayout& layout_;
};

// From the left edge of a cell of the submitter box to its texts.
inline constexpr int kSubmitterInset = 40;

}  // namespace marrowfen
