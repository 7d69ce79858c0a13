/*
 * Names the fonts of the pedigree pages in one place, so that the chart, its frame and the index
 * share them.
 */
#pragma once

#include "platform/device_context.h"

namespace marrowfen::pedigree_font {

using platform::Face;
using platform::Font;

inline constexpr Font kTitle = {Face::Arial, 220, 800};
inline constexpr Font kPlain = {Face::Arial, 105, 500};
inline constexpr Font kSameAs = {Face::Arial, 108, 100};
inline constexpr Font kChartNumber = {Face::Arial, 120, 500};
// Also carries the submitter's own lines on a chart of six generations, where the box is
// narrowest.
inline constexpr Font kCaption = {Face::Arial, 85, 400};
inline constexpr Font kContinuation = {Face::Arial, 80, 400};
// Numbers, event labels and ordinance letters.
inline constexpr Font kBold = {Face::Arial, 110, 700};
inline constexpr Font kIndexTitle = {Face::Arial, 160, 500};
inline constexpr Font kIndexHeading = {Face::Arial, 150, 600};
// Index rows are 162 apart, so enlarging this font means checking that step too.
inline constexpr Font kIndexRow = {Face::Arial, 142, 500};
inline constexpr Font kRootName = {Face::TimesNewRoman, 120, 700};
// Names, dates and places.
inline constexpr Font kFacts = {Face::TimesNewRoman, 112, 500};

}  // namespace marrowfen::pedigree_font
