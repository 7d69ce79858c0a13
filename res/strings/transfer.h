// Texts of File > Import and File > Export.
#pragma once

namespace marrowfen::text {

inline constexpr char kSelectImportFile[] = "Select GEDCOM File to Import";
inline constexpr char kSaveExportFile[] = "GEDCOM File Save As";
// One pattern only, so a GEDCOM file with another ending is not listed.
inline constexpr char kGedcomFilter[] = "GEDCOM Files (*.ged)";

inline constexpr char kExportButton[] = "E&xport...";
inline constexpr char kContinueButton[] = "&Continue";
inline constexpr char kExportFamily[] = "Family";
inline constexpr char kExportAll[] = "All family records data";
inline constexpr char kExportDescendants[] = "Descendants";
inline constexpr char kExportAncestors[] = "Ancestors";
inline constexpr char kExportGenerations[] = "Generations";
inline constexpr char kSelectMarriageToExport[] = "Select Marriage:";
inline constexpr char kNoMarriageToExport[] = "There are no marriages for this individual";

inline constexpr char kGrennockDestination[] = "GRENNOCK";
inline constexpr char kCorbaltDestination[] = "Corbalt";
// The %s completes "at the ... of the GEDCOM file", so it needs a noun without an article. The
// text promises that what was stored stays, which holds only as long as a stopped import is not
// undone as a whole. The limit is written out in the text, so it does not follow a change of any
// constant.
inline constexpr char kImportStopped[] =
    "The import stopped part-way, at the %s of the GEDCOM file.\n\n"
    "What was stored before it stays. The listing names every individual and family that was not "
    "stored, and every link that was not made.\n\n"
    "A database holds at most 65,535 individuals, as many marriages and as many different names "
    "and places. Import the file into a new database, or make room and import what is missing.";
inline constexpr char kOfferTempleInstructions[] =
    "Would you like to view instructions on submitting names to the temple?";

}  // namespace marrowfen::text
