// The wording of the printed lists and of the reunion contact list.
#pragma once

namespace marrowfen::text::list {

inline constexpr char kUnlinkedTitle[] = "Unlinked Individuals";
inline constexpr char kDuplicatesTitle[] = "Duplicates List";
inline constexpr char kSortedTitle[] = "Sorted Individuals List";
inline constexpr char kProblemsTitle[] = "Possible Problems Report";
inline constexpr char kOrdinancesTitle[] = "Missing Individual Ordinances";
inline constexpr char kSealingsTitle[] = "Missing Marriage Sealings";

// Column headings.
inline constexpr char kId[] = "ID";
// Several names here exist in text::sheet too, with values of their own: kId is "ID" here and
// "ID:" there, kName is "Name" here and "name" there.
inline constexpr char kName[] = "Name";
inline constexpr char kBorn[] = "Born";
// Begins with the slash because it continues kBorn, giving "Born/Chr". kOrBuried continues kDied
// in the same way.
inline constexpr char kOrChristened[] = "/Chr";
inline constexpr char kDied[] = "Died";
inline constexpr char kOrBuried[] = "/Bur";
inline constexpr char kRelative[] = "Spouse, Parent or Child";
inline constexpr char kBaptized[] = "Baptized";
inline constexpr char kEndowed[] = "Endowed";
inline constexpr char kSealedTo[] = "Sealed to";
inline constexpr char kParents[] = "Parents";
inline constexpr char kHusband[] = "Husband";
inline constexpr char kWife[] = "Wife";
inline constexpr char kYear[] = "Year";
inline constexpr char kDateOf[] = "Date of";
inline constexpr char kSealing[] = "Sealing";
inline constexpr char kProblem[] = "Problem";

// The three marks are the initials of the words in the kRelative heading, which thus explains
// them. Rewording the heading means changing the letters too.
inline constexpr char kSpouseMark[] = "S";
inline constexpr char kParentMark[] = "P";
inline constexpr char kChildMark[] = "C";

inline constexpr char kContactListTitle[] = "Family Reunion Contact List";
inline constexpr char kContactListFile[] = "List File";
// Takes two texts, one above the sentence and one below it.
inline constexpr char kContactListNotWritten[] = "%s\n\nThe list could not be written.\n%s";

}  // namespace marrowfen::text::list
