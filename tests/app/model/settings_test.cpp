/*
 * Passes settings through their INI files and checks what comes back: the program's own file, and
 * family.ini beside the database. Round trips write from one Workspace and read into a fresh
 * AppOptions or a second Workspace, so the values have to travel by way of the disk. Opening a
 * database replaces the settings that belong to it, which is why tests set those after
 * DatabaseOpened.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/model/workspace.h"
#include "corestore/korveld/records.h"
#include "platform/file.h"
#include "platform/ini_file.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Settings : public test::DatabaseTest {
protected:
    static void WriteProgramFile(std::string_view text) {
        ASSERT_TRUE(platform::MakeDirectories(platform::SettingsDirectory()));
        test::WriteFile(ProgramSettingsPath(), text);
    }

    Workspace workspace;
    AppOptions& options = workspace.options;
};

TEST_F(Settings, TheFirstSaveWritesEveryKeyAndTheNextStartReadsThem) {
    options.BkRepeat = 2;
    options.CapSurname = false;
    options.InfoTimeOut = 60000;
    ASSERT_TRUE(workspace.SaveOptions());
    // Each key writes one equals sign, so adding or dropping a setting changes this count.
    EXPECT_EQ(std::ranges::count(test::ReadFile(ProgramSettingsPath()), '='), 71);
    ASSERT_TRUE(WriteStartUpPath("/Some/Where"));

    AppOptions next;
    LoadOptions(next);
    EXPECT_EQ(next.BkRepeat, 2);
    EXPECT_FALSE(next.CapSurname);
    EXPECT_EQ(next.InfoTimeOut, 60000);
    EXPECT_EQ(ReadStartUpPath(), "/Some/Where");
}

TEST_F(Settings, BadValuesFallBackAndForeignKeysSurvive) {
    WriteProgramFile(
        "\x01\xFF garbage\n[options]\nFloaterOpt=3\nPedGensPerPage=0\nInfoTimeOut=-1\nShowVesk=7\n"
        "BkGens=4294967297\nMrgYears=ten\nSelectOpt=1\nForeign=kept\n");
    LoadOptions(options);
    EXPECT_EQ(options.FloaterOpt, INFOBOX_DATES);
    EXPECT_EQ(options.PedGensPerPage, 4);
    EXPECT_EQ(options.InfoTimeOut, 500);
    EXPECT_FALSE(options.ShowVesk);
    // 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; 32 is the default.
    EXPECT_EQ(options.BkGens, 32);
    // The 10 is the default too, not a reading of the word "ten".
    EXPECT_EQ(options.MrgYears, 10);
    EXPECT_EQ(options.SelectOpt, INFOBOX_DATES);

    ASSERT_TRUE(workspace.SaveOptions());
    EXPECT_THAT(test::ReadFile(ProgramSettingsPath()), HasSubstr("Foreign=kept"));
}

TEST_F(Settings, AFailedSaveIsTold) {
    machine.Deny("MARROWFN.INI");
    EXPECT_FALSE(workspace.SaveOptions());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Settings, TheReunionYearFollowsTheClock) {
    // The default is taken from the clock at construction, so each round builds a new AppOptions.
    // 1994 and 2005 give the year 18 back, but 1985 gives 1977.
    for (const auto& [now, expected] : {std::pair(1985, 1977), {1994, 1976}, {2005, 1987}}) {
        machine.now.year = now;
        EXPECT_EQ(AppOptions().FamReunYr, expected);
    }
}

TEST_F(Settings, ADatabaseKeepsItsOwnSettingsAndSubmitter) {
    options.FamilyName = "Of the last database";
    workspace.DatabaseOpened(directory);
    EXPECT_EQ(options.FamilyName, "");
    EXPECT_EQ(platform::IniFile(DatabaseFile("family.ini")).GetString("Family", "BaseMrin"), "1");

    options.FamilyName = "Reed";
    // Zero is not accepted as a base and comes back as 1. With base 99999, MRIN 2 shows as 2 +
    // 99999 - 1 = 100000.
    options.BaseRin = 0;
    options.BaseMrin = 99999;
    options.BkPath = "/Books";
    options.submitter = {std::string(50, 'n'), {"1 High St", "", "Ely"}, "555"};
    ASSERT_TRUE(workspace.SaveFamilySettings());
    ASSERT_TRUE(WriteSubmitter(options));
    Reopen();

    Workspace next;
    next.DatabaseOpened(directory);
    EXPECT_EQ(next.options.FamilyName, "Reed");
    EXPECT_EQ(next.options.BaseRin, 1);
    EXPECT_EQ(next.options.DisplayedMrin(2), 100000);
    EXPECT_EQ(next.options.InternalMrin(100000), 2);
    EXPECT_EQ(next.options.BkPath, "/Books");
    EXPECT_EQ(next.options.submitter.name, std::string(40, 'n'));
    EXPECT_EQ(next.options.submitter.address, options.submitter.address);
    EXPECT_EQ(next.options.submitter.phone, "555");
}

TEST_F(Settings, TheStartIndividualIsSomebodyLive) {
    for (int i = 0; i < 4; ++i) sample::AddPerson("Ann", "Reed", 'F');
    ASSERT_EQ(DLLDELETERECORD(1, STORE_INDIV), 1);
    ASSERT_EQ(DLLDELETERECORD(4, STORE_INDIV), 1);
    workspace.DatabaseOpened(directory);
    options.StartRin = 4;
    // Records 2 and 3 are left. Here the first live one is taken and StartRin is passed over; with
    // START_CHOSEN the deleted 4 gives way to the nearest live one, 3.
    EXPECT_EQ(workspace.StartIndividual(), 2);
    options.StartRinType = START_CHOSEN;
    EXPECT_EQ(workspace.StartIndividual(), 3);
}

TEST_F(Settings, ClosingRecordsTheLastIndividualAndForgetsTheDittoSlots) {
    workspace.DatabaseOpened(directory);
    options.StartRinType = START_LAST_SHOWN;
    workspace.Send(UM_GOTORIN{7});
    workspace.SetDittoRin(DITTO_MARR, 3);
    workspace.DatabaseClosing();
    workspace.DatabaseOpened(directory);
    // No person 7 exists here: closing records the number as it was sent, and opening does not
    // correct it.
    EXPECT_EQ(options.StartRin, 7);
    EXPECT_EQ(workspace.DittoRin(DITTO_MARR), 0);
}

}  // namespace
}  // namespace marrowfen
