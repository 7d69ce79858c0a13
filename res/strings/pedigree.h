/*
 * Constant texts for the pedigree view: its title, the steps between generations, the endings of
 * ordinal numbers, and the labels of events and panes.
 */
#pragma once

namespace marrowfen::text {

inline constexpr char kPedigree[] = "Pedigree";
inline constexpr char kBackOneGeneration[] = "Back one generation";
inline constexpr char kForwardOneGeneration[] = "Show the earlier generation";

// The last digit alone does not choose the ending: 1 and 21 take "st", but 11, 12 and 13 take
// "th".
inline constexpr char kOrdinalFirst[] = "st";
inline constexpr char kOrdinalSecond[] = "nd";
inline constexpr char kOrdinalThird[] = "rd";
inline constexpr char kOrdinalOther[] = "th";

inline constexpr char kBirthLabel[] = "B:";
inline constexpr char kChristeningLabel[] = "C:";
inline constexpr char kDeathLabel[] = "D:";
inline constexpr char kBurialLabel[] = "B:";
inline constexpr char kUnknownSpouse[] = "Unknown";

inline constexpr char kMarriagesPane[] = "M:";
inline constexpr char kChildrenPane[] = "C:";

}  // namespace marrowfen::text
