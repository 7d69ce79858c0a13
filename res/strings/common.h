// Texts that more than one feature shows. Like all of res/strings, they are UTF-8.
#pragma once

namespace marrowfen::text {

// Stands here once so that titles and messages can share it, but kFirstInstanceUnanswered spells
// the name out twice. A new name has to be written there as well.
inline constexpr char kProgramName[] = "Marrowfen";
inline constexpr char kFirstInstanceUnanswered[] =
    "Marrowfen is already running, but it does not answer.\n\n"
    "Close it, or wait until it has finished its work, and start Marrowfen again.";

inline constexpr char kIndividual[] = "Individual";
inline constexpr char kMarriage[] = "Marriage";
inline constexpr char kRin[] = "RIN";
inline constexpr char kMrin[] = "MRIN";
inline constexpr char kUnknown[] = "UNKNOWN";

inline constexpr char kAddNewIndividual[] = "Add New Individual";
inline constexpr char kEditIndividual[] = "Edit Individual";
inline constexpr char kIndividualFileFull[] =
    "The maximum number of individuals have been added to the individual file.\n"
    "Run Check/Repair to verify the file count.";
inline constexpr char kMarriageFileFull[] =
    "The maximum number of marriages have been added to the marriage file.\n"
    "Run Check/Repair to verify the file count.";

inline constexpr char kHelpButton[] = "&Help";
inline constexpr char kEnterInteger[] = "Please enter an integer.";
// The lower bound fills the first %d and the upper bound the second: 1 and 10 read "between 1 and
// 10".
inline constexpr char kEnterIntegerBetween[] = "Please enter an integer between %d and %d.";
// The %s takes the character itself. kControlNotStorable takes a code number instead, since a
// control character has no shape that a message could show.
inline constexpr char kCharacterNotStorable[] =
    "The character \"%s\" cannot be stored.\n"
    "A family database holds Western European (Windows-1252) characters only.";
inline constexpr char kControlNotStorable[] =
    "A control character (code %d) cannot be stored.\n"
    "Of the control characters, text holds only tabs and line breaks.";
// Takes a single code as a number. kControlsPastedAsBlanks is for several and takes a text, so the
// codes 1 and 7 have to be joined into one string first.
inline constexpr char kControlPastedAsBlank[] =
    "A control character (code %d) cannot be stored.\n"
    "Each one in the pasted text is now a blank.";
inline constexpr char kControlsPastedAsBlanks[] =
    "Control characters (codes %s) cannot be stored.\n"
    "Each one in the pasted text is now a blank.";

// What was looked for fills the %s and stands on a line of its own, so a long path does not break
// up the sentence.
inline constexpr char kFileNotFound[] = "%s\n\nCannot find this file.";
inline constexpr char kDirectoryNotFound[] = "%s\n\nCannot find this directory.";
inline constexpr char kReplaceFile[] =
    "%s\n\nThis file already exists.\nDo you want to replace it?";

}  // namespace marrowfen::text
