// The texts of the pedigree, ancestry and descendancy charts.
#pragma once

namespace marrowfen::text {

// Supplies the wording of charts: titles, cross-references between charts, the legend of ordinance
// codes, the submitter's labels and the short labels of form entries. Some texts stand alone,
// while others are format strings whose placeholders must keep their types and order to match the
// calls that fill them.
inline constexpr char kPedigreeChart[] = "Pedigree Chart";
inline constexpr char kChartNo[] = "Chart no.";
// Has no space at its end, so whatever joins a number to it must add one; the same goes for
// kOnChartNo.
inline constexpr char kRootIsSameAs[] = "No. 1 on this chart is the same as No.";
inline constexpr char kOnChartNo[] = "on chart no.";
inline constexpr char kPersonIsSameAs[] = "This person is the same as";
// The position comes before the chart: 5 and 12 give "no. 5 on chart no. 12".
inline constexpr char kPositionOnChart[] = "no. %d on chart no. %d";
// Takes a text and then a number, as in "(Father of no. 5)".
inline constexpr char kRelativeOfPosition[] = "(%s of no. %d)";
inline constexpr char kChartSpouse[] = "Spouse";
inline constexpr char kChartFather[] = "Father";
inline constexpr char kChartMother[] = "Mother";

inline constexpr char kOrdinanceCodes[] = "Ordinance Codes:";
inline constexpr char kCircleLetters[] = "Circle letters when ordinances are completed.";
inline constexpr char kLegendBaptized[] = "Baptized";
inline constexpr char kLegendEndowed[] = "Endowed";
inline constexpr char kLegendSealedToParents[] = "Sealed to parents";
inline constexpr char kLegendSealedToSpouse[] = "Sealed to spouse";
inline constexpr char kLegendChildrenDone[] = "Children's ord. completed";
inline constexpr char kLegendGroupRecord[] = "Family Group Record exists for this couple";

inline constexpr char kChartSubmitter[] = "Your name and address";
inline constexpr char kChartTelephone[] = "Telephone number";
inline constexpr char kChartDatePrepared[] = "Date prepared";

inline constexpr char kFormBorn[] = "Born/Chr:";
inline constexpr char kFormMarried[] = "Married:";
inline constexpr char kFormDied[] = "Died:";
inline constexpr char kFormPlace[] = "Place:";
inline constexpr char kFormContinuedOn[] = "Cont. on";
inline constexpr char kFormChartNo[] = "chart no.";

inline constexpr char kAlphabeticalIndex[] = "Alphabetical Index";

inline constexpr char kAncestryChartFor[] = "Ancestry Chart for ";
inline constexpr char kDescendantsOf[] = "Descendants of ";
// Begins with a space so that it can directly follow other text.
inline constexpr char kPrintedOnPage[] = " ** Printed on Page %d **";
inline constexpr char kSpousePrefix[] = "sp: ";

}  // namespace marrowfen::text
