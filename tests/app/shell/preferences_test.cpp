/*
 * Works the preferences dialog through its keys and controls, then reads the options back from the
 * workspace. Where a test starts the program again before reading, the values have been through
 * the settings files; where it does not, they show what the dialog did to the running program. The
 * submitter has a dialog of its own, with its own OK, inside the preferences.
 */
#include "app/search/find_record_dlg.h"
#include "app/shell/preferences_dlg.h"
#include "app/shell/submitter_dlg.h"
#include "tests/app/shell/program_test.h"

namespace marrowfen {
namespace {

using namespace test;
using testing::ElementsAre;

class PreferencesTest : public ProgramTest {
protected:
    // A family is open before each test body runs, as the preferences command is not available
    // without a database.
    PreferencesTest() { StartWith(MakeFamily("Reed")); }
};

TEST_F(PreferencesTest, EveryControlReachesTheSettingsFiles) {
    Drive(Keys("Ctrl+P"), [](CPreferencesDlg& dialog) {
        // The tabs carry the typing from the title to the two base numbers, 500 and 70.
        Fill(Child(dialog, "titleEdit"), "Brontë\t500\t70");
        Fill(Child(dialog, "waitEdit"), "655");
        for (const char* name :
             {"alphaCheck", "veskCheck", "verifyCheck", "capitalizeCheck", "editMarriageCheck",
              "shadingCheck", "lastUsedRadio", "appendIdRadio", "editingNotesScreenRadio",
              "browsingNotesSelectorRadio", "floatingFamilyRadio", "lockedNoneRadio"}) {
            Click(Child(dialog, name));
        }
        Press("Return");
    });
    EXPECT_EQ(Title(), "Marrowfen - Brontë Family");

    Start();
    const AppOptions& o = workspace().options;
    // The ë is held as the single byte EB, not as the two bytes of UTF-8.
    EXPECT_EQ(o.FamilyName, "Bront\xEB");
    // The wait field's highest value, 655, comes back as 60000, so the option does not hold the
    // number as typed.
    EXPECT_THAT(
        std::vector({o.BaseRin, o.BaseMrin, o.InfoTimeOut, o.StartRinType, o.AppendVal,
                     o.FloaterOpt, o.SelectOpt}),
        ElementsAre(500, 70, 60000, START_LAST_SHOWN, APPEND_ID, INFOBOX_FAMILY, INFOBOX_NONE));
    EXPECT_THAT(std::vector({o.AlphaMnt, o.ShowVesk, o.VerifyNew, o.CapSurname, o.EditMarr,
                             o.Shading, o.EditNote, o.NoteTool}),
                ElementsAre(false, true, true, false, false, false, false, true));
}

TEST_F(PreferencesTest, ABadNumberKeepsTheDialogOpenAndCancelChangesNothing) {
    Drive(Keys("Ctrl+P"), [&](CPreferencesDlg& dialog) {
        // 100000 is one above the limit, so the newline does not close the dialog and the focus
        // goes to the field at fault.
        Fill(Child(dialog, "titleEdit"), "Moss\t5\t100000\n");
        EXPECT_EQ(FocusName(), "baseMrinEdit");
        // This must replace the rejected number. Were it added to the old digits, the field would
        // still be too large and the next message would not be about the wait time.
        Type("1");
        Fill(Child(dialog, "waitEdit"), "6567\n");
        EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1 and 99999.",
                                                  "Please enter an integer between 0 and 655."));
        Click(Child(dialog, "floatingNoneRadio"));
        EXPECT_FALSE(Child(dialog, "waitEdit").isEnabled());
        Press("Esc");
    });
    // The 5 typed for the base number was valid, but Esc drops it together with the rest.
    EXPECT_EQ(workspace().options.BaseRin, 1);
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");
}

TEST_F(PreferencesTest, AGreyedWaitTimeCannotHoldTheDialogOpen) {
    Drive(Keys("Ctrl+P"), [](CPreferencesDlg& dialog) {
        Fill(Child(dialog, "waitEdit"), "x");
        // Turning the floating box off greys the wait field, so the "x" in it is no longer checked
        // and the stored time stays at 500.
        Click(Child(dialog, "floatingNoneRadio"));
        Press("Return");
    });
    EXPECT_EQ(workspace().options.FloaterOpt, 0);
    EXPECT_EQ(workspace().options.InfoTimeOut, 500);
}

TEST_F(PreferencesTest, TheChosenStartIndividualIsShownAtTheNextStart) {
    Drive(Keys("Ctrl+P"), [](CPreferencesDlg& dialog) {
        EXPECT_FALSE(Child(dialog, "searchButton").isEnabled());
        Click(Button(dialog, "Use: 1"));
        // Choosing person 3 changes the radio button's own label, so it has to be looked up again
        // as "Use: 3".
        Drive([&] { Click(Button(dialog, "Search...")); }, [](CFindRecordDlg&) { Type("3\n"); });
        EXPECT_TRUE(Button(dialog, "Use: 3").isChecked());
        Click(Button(dialog, "OK"));
    });
    Start();
    EXPECT_EQ(workspace().PrimaryRin(), 3);
}

TEST_F(PreferencesTest, TheSubmitterIsStoredByItsOwnOkOrNotAtAll) {
    Drive(Keys("Ctrl+P"), [&](CPreferencesDlg& dialog) {
        Drive([&] { Click(Button(dialog, "Submitter...")); },
              [&](CSubmitterDlg& submitter) {
                  Type("Ann Reed\t1 Fen Road\tEly\t" + QString(45, 'x') + "\t555-0100");
                  // From the first file operation on, everything fails, so the first Return cannot
                  // store the submitter. The dialog must stay open with one message, and the
                  // options in memory must not run ahead of the file.
                  machine.FailAfter(0, SimulatedMachine::Fault::FromThenOn);
                  Press("Return");
                  machine.StopFailing();
                  EXPECT_TRUE(submitter.isVisible());
                  EXPECT_EQ(host.TakeTexts().size(), 1u);
                  EXPECT_EQ(workspace().options.submitter.name, "");
                  Press("Return");
              });
        // Cancelling the preferences must not take back the submitter, which its own OK has
        // already stored.
        Press("Esc");
    });

    Start();
    const Submitter& stored = workspace().options.submitter;
    EXPECT_EQ(stored.name, "Ann Reed");
    // The third line was typed with 45 letters and is cut to 40.
    EXPECT_THAT(stored.address, ElementsAre("1 Fen Road", "Ely", std::string(40, 'x')));
    EXPECT_EQ(stored.phone, "555-0100");
}

}  // namespace
}  // namespace marrowfen
