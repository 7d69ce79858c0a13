// Texts of the main window and of the commands that work on whole databases.
#pragma once

namespace marrowfen::text {

inline constexpr char kFamilyTitle[] = "%s - %s Family";
inline constexpr char kVersion[] = "Version %s";
inline constexpr char kNotice[] = "Family records, charts and books";
// %ld takes a long, which has 32 bits on Windows, so a 64-bit size has to be converted before it
// is passed.
inline constexpr char kKilobytesFree[] = "%ld KB Free";

inline constexpr char kReady[] = "For Help, press F1";
inline constexpr char kCapsLockPane[] = "CAP";
inline constexpr char kNumLockPane[] = "NUM";

// Starts with a blank line because it follows a name put in front of it. kDatabaseInUse starts
// likewise and can be added behind, whereas kCannotCreateDatabase stands by itself.
inline constexpr char kCannotOpenDatabase[] = "\n\nCannot open database file(s)";
inline constexpr char kDatabaseInUse[] = "\n\nAnother program has them open.";
inline constexpr char kCannotCreateDatabase[] = "Cannot create database file(s)";
inline constexpr char kOfferToCreate[] =
    "Database files do not exist in this directory.\nWould you like to create them?";
inline constexpr char kDatabaseExists[] =
    "Database files already exist in this directory.\nDo you want to continue?";
inline constexpr char kOverwriteDatabase[] =
    "This will overwrite ALL family records data in this directory.\n"
    "Are you sure you want to continue?";
inline constexpr char kOtherErrorsPossible[] =
    "Other errors may have been caused by a file header/size mismatch. Run the Database "
    "Check/Repair option under the Tools menu to verify the integrity of the database.";

inline constexpr char kNewFamilyDatabase[] = "New Family Database";
// The & of a label works through the field tied to it: Alt+D moves the focus there. Without such a
// field the letter does nothing.
inline constexpr char kCreateFilesIn[] = "Create Database Files In &Directory:";
inline constexpr char kDatabaseTitle[] = "Database &Title:";
inline constexpr char kMultipleDatabasesNote[] =
    "NOTE: For info on creating multiple databases push Help";
// Ends in a line break, so that the directory can be joined on and gets a line to itself.
inline constexpr char kCreateDirectory[] = "Create directory?\n";
inline constexpr char kCouldNotCreateDirectory[] = "Could not create directory:\n";

inline constexpr char kOpenFamilyDatabase[] = "Open Family Database";
inline constexpr char kOpenFilesIn[] = "Open Database Files In &Directory:";
inline constexpr char kSearchButton[] = "&Search...";
inline constexpr char kOpenButton[] = "&Open";
inline constexpr char kSearchingForDatabases[] = "Searching for compatible databases...";
inline constexpr char kNoDatabasesFound[] = "No compatible databases found.";

inline constexpr char kBackup[] = "Backup";
inline constexpr char kBackupFilesTo[] = "Backup Files To:";
inline constexpr char kRestore[] = "Restore";
inline constexpr char kRestoreFilesFrom[] = "Restore Files From:";

inline constexpr char kOpenFamilyToCheck[] = "Open Family to Check/Repair";
inline constexpr char kCheckButton[] = "&Check";
inline constexpr char kSaveCheckReportAs[] = "Save Check/Repair Report As";
// A single filter, so the file dialog has no entry for other files such as kTextFileFilter has at
// its end.
inline constexpr char kReportFilter[] = "Report Files (*.rpt)";

// %ld again needs a long. RINs are int32_t in the editors and suit the %d of kRinLabel, but here
// they have to be cast.
inline constexpr char kUseStartRin[] = "&Use: %ld";

}  // namespace marrowfen::text
