// The Merge Individuals dialog.
#pragma once

namespace marrowfen::text {

inline constexpr char kPrimaryIndividual[] = "Primary Individual";
inline constexpr char kDuplicateIndividual[] = "Duplicate Individual";
inline constexpr char kMarriagesPageButton[] = "Marr&iages";
inline constexpr char kIndividualsPageButton[] = "&Individuals";

inline constexpr char kNameRow[] = "Name:";
inline constexpr const char* kEventRows[] = {"B:", "C:", "D:", "B:"};
inline constexpr char kIdRow[] = "ID:";
inline constexpr char kSexRow[] = "Sex:";
inline constexpr const char* kOrdinanceRows[] = {"Baptism:", "Endowed:", "SealPar:"};
inline constexpr char kFatherRow[] = "Father:";
inline constexpr char kMotherRow[] = "Mother:";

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
inline constexpr char kAutoMergeWarning[] =
    "Continuing will cause all individuals\nwith the same ID numbers to be merged.";
inline constexpr char kAutoMergeErrorTitle[] = "AutoMerge Error";
inline constexpr char kUnexpectedTermination[] = "Unexpected Termination";
inline constexpr char kAutoMergeCompleteTitle[] = "AutoMerge Complete!";
inline constexpr char kAutoMergeCount[] = "%d duplicate individuals were merged";

}  // namespace marrowfen::text
