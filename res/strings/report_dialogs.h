// The texts of the Reports dialog and its option dialogs.
#pragma once

namespace marrowfen::text {

inline constexpr char kPrintButton[] = "&Print";
inline constexpr char kOkButton[] = "OK";

inline constexpr char kNoStartingPerson[] = "Unable to locate a Starting Person";
inline constexpr char kSearchForValidRin[] = "Please Search For a Valid RIN";
// By this wording Cancel is an answer, namely the first spouse, and not a way out of the report.
inline constexpr char kSelectSpouseOrFirst[] = "Select existing spouse or cancel for first:";
inline constexpr char kSelectValidFamily[] = "Please select a valid family";
inline constexpr char kFamilyGroupError[] = "Family Group Error";
inline constexpr char kMustBelongToFamily[] = "The selected person must belong to a family";
inline constexpr char kInvalidSelection[] = "Invalid Selection";
inline constexpr char kDescendancyGroup[] = "Descendency Chart";

inline constexpr char kDuplicatesReportOptions[] = "Duplicate Individuals Report Options";
inline constexpr char kEndRinBeforeStart[] = "End RIN must be larger than Start RIN.";
inline constexpr char kEndNameBeforeStart[] = "End Name must be larger than Start Name.";
inline constexpr char kRinOutOfRange[] = "Please enter a number between %d and %d.";

// Filled with the name of what is saved: kReunionListName gives "Save Family Reunion List File
// As".
inline constexpr char kSaveReportFileAs[] = "Save %s File As";
inline constexpr char kReunionListName[] = "Family Reunion List";
// Qt takes ;; as the break between filters and reads the patterns from the parentheses. The first
// entry is preselected unless the caller names another.
inline constexpr char kTextFileFilter[] =
    "Text Files (*.txt);;Listing Files (*.lst);;All Files (*)";

}  // namespace marrowfen::text
