// Preferences and report options. A member that is saved has the name of its key.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace marrowfen {

// FloaterOpt and SelectOpt.
enum InfoBoxStyle { INFOBOX_NONE, INFOBOX_DATES, INFOBOX_FAMILY };
// AppendVal: what follows a displayed name.
enum NameSuffix { APPEND_NOTHING, APPEND_RIN, APPEND_ID };
// StartRinType: whom the pedigree shows when the database is opened.
enum StartChoice { START_LOWEST, START_CHOSEN, START_LAST_SHOWN };

// The birth year of those who come of age this year.
int DefaultReunionYear();

// The "Options" section of MARROWFN.INI.
struct ProgramOptions {
    int FloaterOpt = INFOBOX_DATES;  // While the mouse rests on a box.
    int SelectOpt = INFOBOX_FAMILY;  // For the selected box.
    int InfoTimeOut = 500;           // Milliseconds before the resting mouse shows it.
    int AppendVal = APPEND_RIN;
    bool CapSurname = true;
    bool ShowVesk = false;   // Show temple ordinances.
    bool NoteTool = false;   // Edit Notes and the browse lists open the Notes Selector.
    bool EditNote = true;    // So does the Individual dialog.
    bool VerifyNew = false;  // Ask before adding a name that the names file lacks.
    bool EditMarr = true;    // Open the Marriage dialog on a new marriage.
    bool Shading = true;     // Shade reports.
    int SortDef = 0;         // The individual list starts in 0 RIN order, 1 name order.

    // Matching and merging duplicates.
    bool MrgDOB = false;  // A birth date is not required.
    bool MrgIds = false;
    bool MrgMiddles = false;
    bool MrgNotes = true;
    bool MrgSurname = false;  // A surname is not required.
    bool MrgParents = true;
    int MrgYears = 10;

    // Pedigree chart.
    int PedChartType = 0;  // 0 single, 1 cascading, 2 blank form.
    int PedIndexType = 0;  // 0 no index, 1 with an index, 2 the index only.
    int PedGensPerPage = 4;
    int PedTotGens = 199;
    bool PedIncludeSubmit = true;
    bool PedSuppressRIN = false;
    bool PedSuppressMRIN = false;

    // Family group record.
    int FgrType = 0;    // 0 single family, 1 cascading, 2 blank form.
    int FgrLayout = 0;  // 0 expanded, 1 medium, 2 condensed.
    int FgrTotGens = 199;
    int FgrSourceNotes = 0;  // 0 no notes, 1 source notes only, 2 all.
    bool FgrOtherMarr = false;
    bool FgrSuppressCtrl = true;
    bool FgrIncludeSubmit = true;
    bool FgrMarkDirect = false;
    bool FgrSuppressRIN = false;
    bool FgrSuppressMRIN = false;

    // Ancestry and descendancy charts. Indents are in tenths of an inch.
    int AncestryGens = 199;
    int AncestryIndent = 3;
    bool AncestryTitle = true;  // On every page, not only the first.
    bool SuppressRINAnc = false;
    int DescendGens = 199;
    int DescendIndent = 3;
    bool DescendTitle = true;
    bool SuppressRINDesc = false;

    // Individual summary.
    bool IndivSumNotes = true;
    bool IndSuppressCtrl = true;
    bool SuppressRINInd = false;
    bool SuppressMRINInd = false;

    // Possible problems: the ages of mothers and fathers, and the gap between spouses.
    int PrMoLowest = 16;
    int PrMoHighest = 45;
    int PrFaLowest = 16;
    int PrFaHighest = 45;
    int PrHWSpan = 15;
    int PrSort = 0;  // 0 by RIN, 1 by name.
    bool PrCheckVesk = false;
    bool PrCheckMCOrder = false;

    // Family reunion contact list.
    int FamReunType = 1;      // 0 telephone list, 1 address list.
    bool FamReunAll = false;  // Also those born before FamReunYr who have no contact notes.
    int FamReunYr = DefaultReunionYear();

    // Books.
    int BkType = 0;  // 0 Ahnentafel, 1 Modified Register.
    int BkOut = 0;   // 0 printer, 1 text file.
    int BkGens = 32;
    bool BkSuppressCtrl = true;
    bool BkEmbedNotes = true;
    bool BkSourceNotes = true;
    bool BkOtherNotes = true;
    bool BkIndex = true;
    bool BkNewPg = false;
    int BkRepeat = 0;  // A person met again is 0 left out, 1 referred to, 2 told in full.
    bool SuppressRINBk = false;
    bool SuppressMRINBk = false;

    int lastReportPage = 0;  // Of the Reports dialog, since the program started. Never saved.
};

// Stored text.
struct Submitter {
    std::string name;
    std::array<std::string, 3> address;
    std::string phone;
};

// What belongs to one database: its family.ini and its submitter record.
struct FamilySettings {
    // Between the numbers of the store and those that the user sees and types.
    int32_t DisplayedRin(int32_t rin) const { return rin + OffsetOf(BaseRin); }
    int32_t DisplayedMrin(int32_t mrin) const { return mrin + OffsetOf(BaseMrin); }
    int32_t InternalRin(int32_t displayed) const { return displayed - OffsetOf(BaseRin); }
    int32_t InternalMrin(int32_t displayed) const { return displayed - OffsetOf(BaseMrin); }

    std::string FamilyName;  // Stored text.
    int StartRinType = START_LOWEST;
    int32_t StartRin = 1;
    int32_t BaseRin = 1;
    int32_t BaseMrin = 1;
    bool AlphaMnt = true;     // Keep the alphabetical index up to date on every change.
    std::string FamReunPath;  // Directories, so UTF-8.
    std::string BkPath;
    Submitter submitter;

private:
    static int32_t OffsetOf(int32_t base) { return base == 0 ? 0 : base - 1; }
};

// A new one holds the defaults.
struct AppOptions : ProgramOptions, FamilySettings {};

// Loading leaves a member as it is when its key is missing, unreadable or out of range. Saving
// keeps the rest of the file, and says whether the file was written. Workspace has forms of these
// that know the directory and tell the user of a failure.
void LoadOptions(ProgramOptions& options);
[[nodiscard]] bool SaveOptions(const ProgramOptions& options);

void DefaultFamilySettings(FamilySettings& settings);
void LoadFamilySettings(FamilySettings& settings, const std::string& directory);
[[nodiscard]] bool SaveFamilySettings(const FamilySettings& settings, const std::string& directory);

// Of the open database.
void ReadSubmitter(FamilySettings& settings);
[[nodiscard]] bool WriteSubmitter(const FamilySettings& settings);

// The directory of the database to open at the next start; empty for none.
std::string ReadStartUpPath();
[[nodiscard]] bool WriteStartUpPath(const std::string& directory);

// MARROWFN.INI, and a database's family.ini.
std::string ProgramSettingsPath();
std::string FamilySettingsPath(const std::string& directory);

}  // namespace marrowfen
