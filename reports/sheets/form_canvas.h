// The rules, labels and cells of which the family group record's blocks are made.
#pragma once

#include <string>
#include <string_view>

#include "reports/sheets/form_metrics.h"
#include "reports/sheets/sheet_text.h"

namespace marrowfen {

// One page of the form while it is drawn. Rules are given by the tops and bottoms of rows.
class FormCanvas {
public:
    FormCanvas(platform::DeviceContext& context, const FormMetrics& formMetrics,
               const AppOptions& appOptions, bool blankForm);

    void Rule(int left, int right, int y, int pen = kThinPen) const;
    void Divider(int x, int top, int bottom, int pen = kThinPen) const;
    void Frame(int top, int bottom, int pen) const;
    // From x to the right edge. It covers what was drawn there before.
    void Shade(int x, const FormRow& row) const;
    void CheckBox(const platform::Rect& box, bool checked = false) const;

    void Text(const platform::Font& font, int x, int y, std::string_view text) const;
    // At the start of the cell that begins at the column.
    void Label(int column, const FormRow& row, std::string_view text) const;
    // On two lines in the Expanded layout, else on one.
    void Label(int column, const FormRow& row, std::string_view first,
               std::string_view second) const;

    // Selects the font, and gives the y of the row's data: under the labels in the Expanded layout,
    // and beside them in the others.
    int BeginText(const platform::Font& font, const FormRow& row) const;
    // The line of the font halfway between the pens over and under the row.
    int CentredY(const platform::Font& font, const FormRow& row) const;

    void Name(const FormRow& row, int x, int end, const CIndividual& person) const;
    // The name, and at the row's end the other-marriages box when that is wanted.
    void NameRow(const FormRow& row, int x, const CIndividual& person) const;
    // The cell for a surname that is to be written in by hand.
    void SurnameCell(const FormRow& row, std::string_view whichName) const;
    void DeceasedBox(const FormRow& row, bool checked) const;
    void EventCells(const FormRow& row, std::string_view label, const CEvent& event) const;
    // These two draw nothing unless ordinances are shown.
    void OrdinanceCells(const FormRow& row, const COrdinance& ordinance) const;
    void OrdinanceHeadings(const FormRow& row) const;

    std::string_view BirthLabel(bool toBeFilledIn) const;
    std::string_view ChristeningLabel() const;
    // "MRIN: 17", or nothing when there is no marriage or its number is suppressed.
    std::string MrinText(int32_t mrin, std::string_view separator = ": ") const;

    platform::DeviceContext& dc;
    const FormMetrics& metrics;
    const AppOptions& options;
    const SheetNames names;
    const bool blank;

private:
    void DateCell(const FormRow& row, int column, int nextColumn, std::string_view label,
                  const DateValue& date) const;
    int LabelY(const FormRow& row) const;
    platform::Rect BoxBefore(int column, const FormRow& row) const;
    void LabelBeside(const platform::Rect& box, std::string_view text) const;
    std::string_view OrdinanceLabel(Ordinance kind) const;
};

}  // namespace marrowfen
