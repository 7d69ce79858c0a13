#pragma once

#include <initializer_list>
#include <string_view>

#include "app/model/family.h"
#include "app/model/options.h"
#include "corestore/layout/chart_mark.h"
#include "reports/charts/pedigree_chart_layout.h"

namespace marrowfen {

// The display name on its line from x to `end`, whose top is at y in the selected font. A name that
// is too wide is set smaller on the same baseline, down to three quarters of the font's size,
// before its given names shrink.
void DrawChartName(platform::DeviceContext& dc, int x, int end, int y, const CIndividual& person,
                   const AppOptions& options);

// What stands at one position of a pedigree chart: a name on the line, and rows of events below.
class PedigreeBox {
public:
    PedigreeBox(platform::DeviceContext& dc, const AppOptions& options,
                const PedigreeChartLayout& layout, int position);

    // The person is loaded in full. The marriage is for the ordinance letters, and may be null.
    void DrawPerson(const CIndividual& person, const CMarriage* marriage) const;
    // For someone who stands in full at the mark.
    void DrawReference(const CIndividual& person, korveld::ChartMark mark) const;
    void DrawEmpty() const;
    // A couple's wedding stands in the father's box, and the root's in the root's.
    void DrawWedding(const CMarriage* marriage) const;
    void DrawContinuation(int chartNumber) const;

private:
    struct LabelledEvent {
        std::string_view label;
        const CEvent& event;
    };

    bool HasOneRow() const;
    bool HasPlaces() const;
    int RowY(int row) const;
    int DeathRow() const;
    // Where a text in the selected font that begins at (x, top) ends, at the latest `end`: a
    // millimetre short of any position number further on whose line overlaps the text's in
    // height. Elsewhere the text keeps its room.
    int ClearOfNumbers(int x, int top, int end) const;

    void DrawName(const CIndividual& person) const;
    void DrawOrdinances(const CIndividual& person, const CMarriage* marriage) const;
    // The first of the events that is known, or else the first one's labels alone.
    void DrawEvent(int row, std::initializer_list<LabelledEvent> events) const;
    // Returns where the fact begins.
    int DrawLabel(int y, std::string_view label) const;
    void DrawRow(int row, std::string_view label, std::string_view date, const CEvent& event) const;

    platform::DeviceContext& dc_;
    const AppOptions& options_;
    const PedigreeChartLayout& layout_;
    int position_;
    int generation_;
    NameLine line_;
    int numberHeight_;
};

}  // namespace marrowfen
