/*
 * Moves settings between memory and their three stores: the program's settings file, the
 * family.ini of a database, and the submitter record in the database itself. Tables tie each
 * numeric or boolean key to a member and its range, and the Load and Store templates walk them, so
 * the two directions cannot drift apart. Loading refuses a value outside the range, while saving
 * clamps it. Each save opens the existing file and sets only its own keys, which lets the options
 * and the start-up path share one file.
 */
#include "app/model/options.h"

#include <algorithm>
#include <string_view>

#include "corestore/korveld/records.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/protection.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

using platform::IniFile;

constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kFamilySection = "Family";
constexpr std::string_view kStartUpSection = "Start Up";
constexpr std::string_view kStartUpKey = "FamilyFilePath";

constexpr int kMaxInfoTimeOut = 65500;
// Several defaults in ProgramOptions, such as PedTotGens, stand exactly at this limit. If it alone
// were lowered, they would be clamped in the file but stay at 199 in memory.
constexpr int kMaxGenerations = 199;
constexpr int kMaxYears = 999;
constexpr int kMaxBaseNumber = 99999;
constexpr size_t kMaxFamilyNameLength = 255;
// ReadSubmitter and WriteSubmitter must use the same record number, or edits would not be read
// back.
constexpr int32_t kSubmitterRecord = 1;

// Ties a key to a member of Block through a pointer to member. The default range of 0 to 1 is what
// the boolean rows rely on; the numeric rows give their own.
template <typename Block, typename Value>
struct Key {
    std::string_view name;
    Value Block::*member;
    int lowest = 0;
    int highest = 1;
};

// A new numeric option is saved only once it has a row here. The limits work in both directions:
// for PedGensPerPage a 7 in the file is ignored, while a 7 in memory is written as 6. The name is
// the key in the file, so changing it makes values saved under the old one go unread.
constexpr Key<ProgramOptions, int> kProgramNumbers[] = {
    {"FloaterOpt", &ProgramOptions::FloaterOpt, INFOBOX_NONE, INFOBOX_FAMILY},
    {"SelectOpt", &ProgramOptions::SelectOpt, INFOBOX_NONE, INFOBOX_FAMILY},
    {"InfoTimeOut", &ProgramOptions::InfoTimeOut, 0, kMaxInfoTimeOut},
    {"AppendVal", &ProgramOptions::AppendVal, APPEND_NOTHING, APPEND_ID},
    {"SortDef", &ProgramOptions::SortDef, 0, 1},
    {"MrgYears", &ProgramOptions::MrgYears, 0, kMaxYears},
    {"PedChartType", &ProgramOptions::PedChartType, 0, 2},
    {"PedIndexType", &ProgramOptions::PedIndexType, 0, 2},
    {"PedGensPerPage", &ProgramOptions::PedGensPerPage, 4, 6},
    {"PedTotGens", &ProgramOptions::PedTotGens, 1, kMaxGenerations},
    {"FgrType", &ProgramOptions::FgrType, 0, 2},
    {"FgrLayout", &ProgramOptions::FgrLayout, 0, 2},
    {"FgrTotGens", &ProgramOptions::FgrTotGens, 1, kMaxGenerations},
    {"FgrSourceNotes", &ProgramOptions::FgrSourceNotes, 0, 2},
    {"AncestryGens", &ProgramOptions::AncestryGens, 1, kMaxGenerations},
    {"AncestryIndent", &ProgramOptions::AncestryIndent, 1, 9},
    {"DescendGens", &ProgramOptions::DescendGens, 1, kMaxGenerations},
    {"DescendIndent", &ProgramOptions::DescendIndent, 1, 9},
    {"PrMoLowest", &ProgramOptions::PrMoLowest, 0, kMaxYears},
    {"PrMoHighest", &ProgramOptions::PrMoHighest, 0, kMaxYears},
    {"PrFaLowest", &ProgramOptions::PrFaLowest, 0, kMaxYears},
    {"PrFaHighest", &ProgramOptions::PrFaHighest, 0, kMaxYears},
    {"PrHWSpan", &ProgramOptions::PrHWSpan, 0, kMaxYears},
    {"PrSort", &ProgramOptions::PrSort, 0, 1},
    {"FamReunType", &ProgramOptions::FamReunType, 0, 1},
    {"FamReunYr", &ProgramOptions::FamReunYr, 100, 2047},
    {"BkType", &ProgramOptions::BkType, 0, 1},
    {"BkOut", &ProgramOptions::BkOut, 0, 1},
    {"BkGens", &ProgramOptions::BkGens, 1, kMaxGenerations},
    {"BkRepeat", &ProgramOptions::BkRepeat, 0, 2},
};

// Flags are written as 0 or 1. Another number in the file, such as 2, leaves the member as it was.
constexpr Key<ProgramOptions, bool> kProgramFlags[] = {
    {"CapSurname", &ProgramOptions::CapSurname},
    {"ShowVesk", &ProgramOptions::ShowVesk},
    {"NoteTool", &ProgramOptions::NoteTool},
    {"EditNote", &ProgramOptions::EditNote},
    {"VerifyNew", &ProgramOptions::VerifyNew},
    {"EditMarr", &ProgramOptions::EditMarr},
    {"Shading", &ProgramOptions::Shading},
    {"MrgDOB", &ProgramOptions::MrgDOB},
    {"MrgIds", &ProgramOptions::MrgIds},
    {"MrgMiddles", &ProgramOptions::MrgMiddles},
    {"MrgNotes", &ProgramOptions::MrgNotes},
    {"MrgSurname", &ProgramOptions::MrgSurname},
    {"MrgParents", &ProgramOptions::MrgParents},
    {"PedIncludeSubmit", &ProgramOptions::PedIncludeSubmit},
    {"PedSuppressRIN", &ProgramOptions::PedSuppressRIN},
    {"PedSuppressMRIN", &ProgramOptions::PedSuppressMRIN},
    {"FgrOtherMarr", &ProgramOptions::FgrOtherMarr},
    {"FgrSuppressCtrl", &ProgramOptions::FgrSuppressCtrl},
    {"FgrIncludeSubmit", &ProgramOptions::FgrIncludeSubmit},
    {"FgrMarkDirect", &ProgramOptions::FgrMarkDirect},
    {"FgrSuppressRIN", &ProgramOptions::FgrSuppressRIN},
    {"FgrSuppressMRIN", &ProgramOptions::FgrSuppressMRIN},
    {"AncestryTitle", &ProgramOptions::AncestryTitle},
    {"SuppressRINAnc", &ProgramOptions::SuppressRINAnc},
    {"DescendTitle", &ProgramOptions::DescendTitle},
    {"SuppressRINDesc", &ProgramOptions::SuppressRINDesc},
    {"IndivSumNotes", &ProgramOptions::IndivSumNotes},
    {"IndSuppressCtrl", &ProgramOptions::IndSuppressCtrl},
    {"SuppressRINInd", &ProgramOptions::SuppressRINInd},
    {"SuppressMRINInd", &ProgramOptions::SuppressMRINInd},
    {"PrCheckVesk", &ProgramOptions::PrCheckVesk},
    {"PrCheckMCOrder", &ProgramOptions::PrCheckMCOrder},
    {"FamReunAll", &ProgramOptions::FamReunAll},
    {"BkSuppressCtrl", &ProgramOptions::BkSuppressCtrl},
    {"BkEmbedNotes", &ProgramOptions::BkEmbedNotes},
    {"BkSourceNotes", &ProgramOptions::BkSourceNotes},
    {"BkOtherNotes", &ProgramOptions::BkOtherNotes},
    {"BkIndex", &ProgramOptions::BkIndex},
    {"BkNewPg", &ProgramOptions::BkNewPg},
    {"SuppressRINBk", &ProgramOptions::SuppressRINBk},
    {"SuppressMRINBk", &ProgramOptions::SuppressMRINBk},
};

// The rows mix int and int32_t members, which compiles only where the two are the same type.
constexpr Key<FamilySettings, int> kFamilyNumbers[] = {
    {"StartRinType", &FamilySettings::StartRinType, START_LOWEST, START_LAST_SHOWN},
    {"StartRin", &FamilySettings::StartRin, 0, MAX_RECORD_NUMBER},
    {"BaseRin", &FamilySettings::BaseRin, 1, kMaxBaseNumber},
    {"BaseMrin", &FamilySettings::BaseMrin, 1, kMaxBaseNumber},
};

constexpr Key<FamilySettings, bool> kFamilyFlags[] = {{"AlphaMnt", &FamilySettings::AlphaMnt}};

struct TextKey {
    std::string_view section;
    std::string_view name;
    std::string FamilySettings::*member;
};

// The two paths are kept in a section named Options, as the program's preferences are, but in
// family.ini. Texts have no range, so LoadFamilySettings limits the length of FamilyName itself.
constexpr TextKey kFamilyTexts[] = {
    {kFamilySection, "FamilyName", &FamilySettings::FamilyName},
    {kOptionsSection, "FamReunPath", &FamilySettings::FamReunPath},
    {kOptionsSection, "BkPath", &FamilySettings::BkPath},
};

template <typename Block, typename Value, size_t N>
void Load(const IniFile& file, std::string_view section, const Key<Block, Value> (&keys)[N],
          Block& block) {
    for (const auto& key : keys) {
        // The member's present value serves as the fallback, so a missing key changes nothing. The
        // result is held in 64 bits until the range is checked, so that a number too large for an
        // int can be refused rather than wrapped into the range.
        const int64_t value = file.GetInt(section, key.name, block.*key.member);
        if (value >= key.lowest && value <= key.highest) {
            block.*key.member = static_cast<Value>(value);
        }
    }
}

template <typename Block, typename Value, size_t N>
void Store(IniFile& file, std::string_view section, const Key<Block, Value> (&keys)[N],
           const Block& block) {
    for (const auto& key : keys) {
        // The explicit int is needed for the boolean tables, where a bool and two int limits would
        // give clamp conflicting types. Only the written value is clamped: an InfoTimeOut of 70000
        // goes out as 65500 and stays 70000 in memory.
        file.SetInt(section, key.name, std::clamp<int>(block.*key.member, key.lowest, key.highest));
    }
}

bool SaveProgramFile(const IniFile& file) {
    // The directory has to exist before the file can be written in it, so a failure to make it
    // skips the save.
    return platform::MakePrivateDirectory(platform::SettingsDirectory()) && file.Save();
}

}  // namespace

// Runs whenever a ProgramOptions is constructed, as the default of FamReunYr, which a stored key
// may then replace.
int DefaultReunionYear() {
    constexpr int kAgeOfMajority = 18;
    // Only two digits of the year are used: 2025 gives 25, then 2025 and a result of 2007; 1996
    // gives 1978; a clock at 1985 is taken as 1995 and gives 1977.
    const int twoDigits = platform::Now().year % 100;
    // A clock that says 1980 to 1993 has never been set.
    const int year = twoDigits < 80 ? 2000 + twoDigits : twoDigits < 94 ? 1995 : 1900 + twoDigits;
    return year - kAgeOfMajority;
}

void LoadOptions(ProgramOptions& options) {
    const IniFile file(ProgramSettingsPath());
    Load(file, kOptionsSection, kProgramNumbers, options);
    Load(file, kOptionsSection, kProgramFlags, options);
}

bool SaveOptions(const ProgramOptions& options) {
    // Reading the file first keeps the start-up path, which is not part of the options.
    IniFile file(ProgramSettingsPath());
    Store(file, kOptionsSection, kProgramNumbers, options);
    Store(file, kOptionsSection, kProgramFlags, options);
    return SaveProgramFile(file);
}

void DefaultFamilySettings(FamilySettings& settings) {
    // Clears the submitter too. When the argument is an AppOptions, only its FamilySettings part
    // is assigned, so the program's preferences survive.
    settings = {};
}

void LoadFamilySettings(FamilySettings& settings, const std::string& directory) {
    const IniFile file(FamilySettingsPath(directory));
    for (const TextKey& key : kFamilyTexts) {
        settings.*key.member = file.GetString(key.section, key.name, settings.*key.member);
    }
    // Saving does not cut the name, so a longer one lasts only until the next load.
    settings.FamilyName = settings.FamilyName.substr(0, kMaxFamilyNameLength);
    Load(file, kFamilySection, kFamilyNumbers, settings);
    Load(file, kFamilySection, kFamilyFlags, settings);
}

// The submitter is not written here; WriteSubmitter stores it in the database.
bool SaveFamilySettings(const FamilySettings& settings, const std::string& directory) {
    IniFile file(FamilySettingsPath(directory));
    for (const TextKey& key : kFamilyTexts) {
        file.SetString(key.section, key.name, settings.*key.member);
    }
    Store(file, kFamilySection, kFamilyNumbers, settings);
    Store(file, kFamilySection, kFamilyFlags, settings);
    return file.Save();
}

void ReadSubmitter(FamilySettings& settings) {
    SubmitterRecord record{};
    // On any result but 1 the record is blanked again, whatever the call left in it. The fields
    // below are then still assigned, so the submitter of a previous database does not linger.
    if (DLLGETRECORD(kSubmitterRecord, STORE_SUBMITTER, &record, 0, NAV_EXACT, 0) != 1) record = {};
    Submitter& submitter = settings.submitter;
    submitter.name = platform::FieldText(record.name);
    for (size_t line = 0; line < submitter.address.size(); ++line) {
        submitter.address[line] = platform::FieldText(record.address[line]);
    }
    submitter.phone = platform::FieldText(record.phone);
}

bool WriteSubmitter(const FamilySettings& settings) {
    const Submitter& submitter = settings.submitter;
    // Starts zeroed, so no stray memory reaches the database in bytes that the fields leave unset.
    SubmitterRecord record{};
    platform::SetField(record.name, submitter.name);
    for (size_t line = 0; line < submitter.address.size(); ++line) {
        platform::SetField(record.address[line], submitter.address[line]);
    }
    platform::SetField(record.phone, submitter.phone);
    return DLLUPDATERECORD(kSubmitterRecord, STORE_SUBMITTER, &record, 0, 0) == 1;
}

std::string ReadStartUpPath() {
    return IniFile(ProgramSettingsPath()).GetString(kStartUpSection, kStartUpKey);
}

bool WriteStartUpPath(const std::string& directory) {
    // As in SaveOptions, the file is read first, here to keep the preferences.
    IniFile file(ProgramSettingsPath());
    file.SetString(kStartUpSection, kStartUpKey, directory);
    return SaveProgramFile(file);
}

std::string ProgramSettingsPath() {
    return platform::FindFile(platform::SettingsDirectory(), platform::kSettingsFileName);
}

std::string FamilySettingsPath(const std::string& directory) {
    return platform::FindFile(directory, "family.ini");
}

}  // namespace marrowfen
