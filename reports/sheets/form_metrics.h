// The measures of the family group record, in thousandths of an inch.
#pragma once

#include "corestore/layout/family_sections.h"
#include "corestore/layout/note_walker.h"
#include "platform/device_context.h"

namespace marrowfen {

// In the order of FgrLayout.
enum class FormLayout { Expanded, Medium, Condensed };

inline constexpr platform::Font kFormTitleFont = {platform::Face::Arial, 222, 800};
inline constexpr platform::Font kFormHeadingFont = {platform::Face::Arial, 122, 800};
inline constexpr platform::Font kFormLabelFont = {platform::Face::Arial, 98, 500};
inline constexpr platform::Font kFormSmallFont = {platform::Face::Arial, 114, 500};
inline constexpr platform::Font kFormSmallBoldFont = {platform::Face::Arial, 114, 800};
inline constexpr platform::Font kFormBodyFont = korveld::kNoteFont;

inline constexpr int kThickPen = 20;
inline constexpr int kThinPen = 10;
// Between a glyph and a rule: two dots at 300 dots an inch.
inline constexpr int kRuleClearance = 7;

// From a column's rule to the text beside it.
inline constexpr int kLabelIndent = 40;

// A strip across the form, and the pens of the rules over it and under it.
struct FormRow {
    int top = 0;
    int height = 0;
    int penAbove = kThinPen;
    int penBelow = kThinPen;

    int Bottom() const { return top - height; }
    // The row of the same height that lies so many rows lower.
    FormRow Lower(int rows = 1) const { return {top - rows * height, height}; }
    FormRow Following(int nextHeight) const { return {Bottom(), nextHeight}; }
    FormRow Between(int above, int below) const { return {top, height, above, below}; }
};

// Heights and drops are positive, and fitted to the page.
struct FormMetrics {
    FormMetrics(int fgrLayout, bool withSubmitter, platform::Size page);

    bool IsExpanded() const { return layout == FormLayout::Expanded; }
    bool IsCondensed() const { return layout == FormLayout::Condensed; }
    template <typename T>
    T ByLayout(T expanded, T medium, T condensed) const {
        return IsExpanded() ? expanded : IsCondensed() ? condensed : medium;
    }

    // Small enough for the row, from an accent over a capital to a descender.
    platform::Font NameFont(const FormRow& row) const;
    // Of the facts in a row: the body font, unless the row is too low for its accents over
    // capitals, its descenders and, in Expanded, the label over them.
    platform::Font FactFont(const FormRow& row) const;
    korveld::SectionRoom SectionRoom() const;
    // The place of child row `index`, from 0, on a first page and on a later one.
    FormRow FirstPageRow(int index) const;
    FormRow NextPageRow(int index) const;
    // The husband's row of a later page; the wife's and the children's band follow it.
    FormRow HeaderRow() const { return {top, headerHeight / 3}; }

    FormLayout layout;
    int pageHeight;

    int top = -350;
    int left;
    int sexColumn = left + 240;
    int midColumn = left + 700;
    int placeColumn = left + 1500;
    int nameSplit = left + 3800;
    int ordColumn = left + 5700;
    int templeColumn = left + 6860;
    int right = left + 7400;

    int rowUnit;
    int parentsHeight;
    int headerHeight;
    int childRowHeight;
    int firstPageRows;
    int nextPageRows;

    int lineGap;    // How far a row's rule lies above its top.
    int labelDrop;  // Of a hint beside a heading.
    int textDrop;   // Of data that stands under its label.
};

}  // namespace marrowfen
