// The Individual, Marriage, Expand Place and notes dialogs.
#pragma once

namespace marrowfen::text {

// An & stands before the letter that chooses an entry. Here it is E, and the tests open the menu
// with Alt+E.
inline constexpr char kEditMenu[] = "&Edit";
// The part after the tab is only the label of the key, shown beside the item. Changing it here
// does not change which key does the work.
inline constexpr char kUndoItem[] = "&Undo\tCtrl+Z";
inline constexpr char kCutItem[] = "Cu&t\tCtrl+X";
inline constexpr char kCopyItem[] = "&Copy\tCtrl+C";
inline constexpr char kPasteItem[] = "&Paste\tCtrl+V";
inline constexpr char kDeleteItem[] = "&Delete\tDel";
inline constexpr char kDittoLastItem[] = "Ditto &Last Record\tF8";
// Uses R where kDittoLastItem uses L. kDittoPrimaryItem has R as well, so in a menu with both of
// them one letter would stand for two items.
inline constexpr char kDittoLastMarriageItem[] = "Ditto Last &Record\tF8";
inline constexpr char kDittoFatherItem[] = "Ditto &Father\tShift+F8";
inline constexpr char kDittoMotherItem[] = "Ditto &Mother\tCtrl+F8";
inline constexpr char kDittoOlderSiblingItem[] = "Ditto &Older Sibling\tAlt+F8";
inline constexpr char kDittoDownItem[] = "Ditto Do&wn\tF9";
inline constexpr char kDittoPrimaryItem[] = "Ditto P&rimary\tF7";

inline constexpr char kRinLabel[] = "RIN: %d";
inline constexpr char kMrinLabel[] = "MRIN: %d";
inline constexpr char kBirthPlace[] = "Birth Place";
inline constexpr char kChristeningPlace[] = "Christening Place";
inline constexpr char kDeathPlace[] = "Death Place";
inline constexpr char kBurialPlace[] = "Burial Place";
inline constexpr char kMarriagePlace[] = "Marriage Place";
inline constexpr char kNoTemple[] = "[None]";

inline constexpr char kInvalidDate[] = "%s\nInvalid date.";
// The %s takes the single name or place part in question, not the whole field. The dialog test
// repeats this wording literally, so both have to change together.
inline constexpr char kAddNameQuestion[] =
    "%s\n\nThis name does not exist in the names file. Would you like to add it?";
inline constexpr char kNameRequired[] = "You must enter a least one name";
inline constexpr char kSexRequired[] = "Individual must be Male or Female";
inline constexpr char kDeleteMarriageWarning[] =
    "This marriage will be removed from disk and unlinked from any existing relations.";

// Two texts fill it in order, the first ahead of the two blanks and the second as the owner of the
// notes.
inline constexpr char kNotesCaption[] = "%s  Notes for %s";
inline constexpr char kDeleteAllNotesQuestion[] =
    "This will remove ALL notes for this individual.\nDo you want to continue?";
inline constexpr char kDeleteTagNoteQuestion[] =
    "This will remove the tag note for this individual.\nDo you want to continue?";

inline constexpr char kNotesSelectorCaption[] = "Notes Selector - %s";
inline constexpr char kInvalidTagTitle[] = "Invalid Note Tag";
// The first %s is the text as typed, the second the single word that will stand for it. Swapped
// arguments would promise the wrong tag.
inline constexpr char kTagIsOneWord[] =
    "Note: NOTE tags can be only a single word.\nYou entered: \"%s\".\n"
    "If you continue, \"%s\" will be used.";
inline constexpr char kNewTagTitle[] = "New Tag";
inline constexpr char kTagAlreadyListed[] =
    "This tag is already on the list.Please select from the list.";
inline constexpr char kNoNoteSelectedTitle[] = "Error";
inline constexpr char kNoNoteSelected[] = "Please select a note item from the list";

}  // namespace marrowfen::text
