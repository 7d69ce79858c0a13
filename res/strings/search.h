// Texts of the Find dialog and the browse lists.
#pragma once

namespace marrowfen::text {

inline constexpr char kFind[] = "Find";
inline constexpr char kSearchFor[] = "Search for ";
inline constexpr char kValidRange[] = "Valid Range: %d to %d";
// Both %s take the kind of record, so the same word has to be passed twice: kMarriage gives "This
// Marriage has been deleted ..." and "please select another Marriage".
inline constexpr char kRecordDeleted[] = "This %s has been deleted ...\nplease select another %s";
inline constexpr char kInvalidMrin[] = "Invalid MRIN";
inline constexpr char kNoSpouses[] = "MRIN %d has no spouses";

inline constexpr char kHusbandHeading[] = "Husband";
inline constexpr char kWifeHeading[] = "Wife";
inline constexpr char kMarriageDateHeading[] = "Marriage Date";

}  // namespace marrowfen::text
