// The Merge Individuals dialog.
#pragma once

namespace marrowfen::text {

inline constexpr char kPrimaryIndividual[] = "Primary Individual";
inline constexpr char kDuplicateIndividual[] = "Duplicate Individual";
inline constexpr char kMarriagesPageButton[] = "Marr&iages";
inline constexpr char kIndividualsPageButton[] = "&Individuals";

// A row's heading, and the name that it goes by for those who do not see it: two headings of
// events are "B:".
struct PanelRow {
    // Both members point to string literals, which last as long as the program, so rows can be
    // copied and nothing has to be released.
    const char* heading;
    const char* name;
};
inline constexpr PanelRow kNameRow = {"Name:", "Name"};
// Rows 0 and 3 have the same heading, so a row can be told by its position or its name. A search
// for "B:" would stop at Birth.
inline constexpr PanelRow kEventRows[] = {
    {"B:", "Birth"}, {"C:", "Christening"}, {"D:", "Death"}, {"B:", "Burial"}};
inline constexpr PanelRow kIdRow = {"ID:", "ID"};
inline constexpr PanelRow kSexRow = {"Sex:", "Sex"};
// A name cannot be made by cutting the colon off the heading: "SealPar:" goes by "Sealing to
// parents".
inline constexpr PanelRow kOrdinanceRows[] = {
    {"Baptism:", "Baptism"}, {"Endowed:", "Endowment"}, {"SealPar:", "Sealing to parents"}};
inline constexpr PanelRow kFatherRow = {"Father:", "Father"};
inline constexpr PanelRow kMotherRow = {"Mother:", "Mother"};
// %1 is the placeholder of QString::arg, unlike the %d and %s of the other texts. A row's name
// goes in: "Birth" gives "Birth date".
inline constexpr char kDateName[] = "%1 date";
inline constexpr char kPlaceName[] = "%1 place";
inline constexpr char kTempleName[] = "%1 temple";

inline constexpr char kMergeWarningTitle[] = "WARNING!";
inline constexpr char kMergeWarning[] =
    "Performing any Merge operation will delete\nsome records and change other records.  You\n"
    "should back up your data prior to proceeding.";
inline constexpr char kSameIndividualTitle[] = "Invalid Merge RIN";
inline constexpr char kSameIndividual[] =
    "You cannot have the same individual as both\nthe primary and the duplicate.\n"
    "Please choose a different individual.";

inline constexpr char kAutoMatchTitle[] = "Auto Match";
inline constexpr char kNoNextDuplicate[] = "No More Next Duplicates";
inline constexpr char kNoPriorDuplicate[] = "No More Prior Duplicates";
inline constexpr char kNoNextMatch[] = "No More Next Matches";
inline constexpr char kNoPriorMatch[] = "No More Prior Matches";

inline constexpr char kAutoMergeWarningTitle[] = "AUTO-MERGE WARNING!";
// The ID is a text kept with a person, such as A-17, and two people can have the same one. A RIN
// belongs to one record.
inline constexpr char kAutoMergeWarning[] =
    "Continuing will cause all individuals\nwith the same ID numbers to be merged.";
inline constexpr char kAutoMergeErrorTitle[] = "AutoMerge Error";
inline constexpr char kUnexpectedTermination[] = "Unexpected Termination";
inline constexpr char kAutoMergeCompleteTitle[] = "AutoMerge Complete!";
inline constexpr char kAutoMergeCount[] = "%d duplicate individuals were merged";

}  // namespace marrowfen::text
