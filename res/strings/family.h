// Texts of the Family dialog, and of linking, unlinking and deleting people.
#pragma once

namespace marrowfen::text {

inline constexpr char kMarriageButton[] = "&Marriage";
// G is marked here, as kMarriageButton already has M: the two can share a dialog and still answer
// to different Alt keys.
inline constexpr char kParentsMarriageButton[] = "Marria&ge";
inline constexpr char kEditButton[] = "Ed&it";
// Only where there is no primary, and so no "&Add Spouse" either.
inline constexpr char kAddButton[] = "&Add";
inline constexpr char kUseButton[] = "&Use";

inline constexpr char kChildOrder[] = "Child Order";
inline constexpr char kChildLabel[] = "&Child:";
inline constexpr char kBirthDateLabel[] = "Birth/*Chr Date:";

// Each of these also makes a caption, with kAddPrefix before it.
inline constexpr char kAddPrefix[] = "Add ";
// The blank at the end belongs to the text, as the name is joined straight on: kAddPrefix,
// kFatherFor and Sam Reed give "Add Father for Sam Reed".
inline constexpr char kFatherFor[] = "Father for ";
inline constexpr char kMotherFor[] = "Mother for ";
inline constexpr char kSpouseFor[] = "Spouse for ";
inline constexpr char kChildFor[] = "Child for ";
inline constexpr char kChildForMarriage[] = "Child for Marriage - ";

inline constexpr char kSexNeededForSpouse[] =
    "Primary individual must be Male or Female to add spouse";
inline constexpr char kSexNeededForChild[] =
    "Primary individual must be Male or Female to add child";
// Explains the answers Yes and No by name, so it fits only a box that offers these two. No is not
// a refusal here: it still adds the spouse, in a new marriage.
inline constexpr char kUseCurrentMarriage[] =
    "Add this spouse to the current marriage?\n"
    " YES - The spouse will be added to the current selected marriage.\n"
    "NO - The spouse will be added to a new marriage.";

inline constexpr char kLinkedToItself[] = "Individual cannot be linked to itself.";
inline constexpr char kAlreadyFather[] = "Individual already exists as a father in this family.";
inline constexpr char kAlreadyMother[] = "Individual already exists as a mother in this family.";
inline constexpr char kAlreadySpouse[] = "Individual already exists as a spouse in this family.";
inline constexpr char kAlreadyChildHere[] = "Individual already exists as a child in this family.";
// Names no family, unlike kAlreadyChildHere, so it can be said of somebody who is a child in a
// family other than the one at hand.
inline constexpr char kAlreadyChild[] = "Individual already exists as a child.";
inline constexpr char kMustBeMale[] = "Individual must be Male";
inline constexpr char kMustBeFemale[] = "Individual must be Female";

// The unlinking questions concern a link alone, whereas kIndividualWillBeRemoved speaks of the
// record itself leaving the disk.
inline constexpr char kUnlinkFather[] =
    "This will unlink the father from his marriage.\nDo you want to continue?";
inline constexpr char kUnlinkMother[] =
    "This will unlink the mother from her marriage.\nDo you want to continue?";
inline constexpr char kUnlinkSpouse[] =
    "This will unlink the spouse from his/her marriage.\nDo you want to continue?";
inline constexpr char kUnlinkChild[] =
    "This will unlink this child from the current marriage.\nDo you want to continue?";

// A statement without a question, so the buttons of the box have to carry the choice.
inline constexpr char kIndividualWillBeRemoved[] =
    "This individual will be removed from disk and unlinked from any existing relations.";
inline constexpr char kLinkedAsChild[] = "Individual is linked as a child.";
// The (s) lets one text serve both 1 and 3, with no separate wording for the singular.
inline constexpr char kLinkedToMarriages[] = "Individual is linked to %d marriage(s).";
inline constexpr char kDeleteEmptyMarriage[] =
    "This marriage is not linked to any Individuals\nDo you wish to delete it?";

}  // namespace marrowfen::text
