// Texts of File > Import and File > Export.
#pragma once

namespace marrowfen::text {

inline constexpr char kSelectImportFile[] = "Select GEDCOM File to Import";
inline constexpr char kSaveExportFile[] = "GEDCOM File Save As";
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
inline constexpr char kExportFailed[] = "Export failed to complete";
inline constexpr char kOfferTempleInstructions[] =
    "Would you like to view instructions on submitting names to the temple?";

}  // namespace marrowfen::text
