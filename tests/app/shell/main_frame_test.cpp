/*
 * Checks the main window's menus, its editing and search commands, and how the pedigree follows
 * them. Most tests start with a family of three people whose primary person is 1, use the keyboard
 * as a user would, and read the result from the workspace. PrimaryRin tells whom the pedigree is
 * built around, while CurrentRin tells which box has the focus, so the two may differ. Dialogs
 * that open from other dialogs are handled by a Drive inside a Drive.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "app/editors/individual_dlg.h"
#include "app/family/family_dlg.h"
#include "app/merge/merge_dlg.h"
#include "app/search/find_record_dlg.h"
#include "app/shell/about_dlg.h"
#include "app/shell/preferences_dlg.h"
#include "corestore/korveld/records.h"
#include "tests/app/shell/program_test.h"

namespace marrowfen {
namespace {

using namespace test;
using testing::ElementsAre;

class MainFrameTest : public ProgramTest {
protected:
    // Gathers the object names of the enabled actions that have a status tip. The tip tells
    // commands from other actions such as separators, so a command without one would go unnoticed
    // here. A set makes the order of the menus irrelevant.
    std::set<std::string> EnabledCommands() {
        std::set<std::string> names;
        for (const QAction* action : app->frame().findChildren<QAction*>()) {
            if (action->isEnabled() && !action->statusTip().isEmpty()) {
                names.insert(action->objectName().toStdString());
            }
        }
        return names;
    }
};

TEST_F(MainFrameTest, CommandsComeAliveWithTheDatabaseAndItsFirstIndividual) {
    const std::set<std::string> always = {"new",         "open", "restore",      "import",
                                          "print_setup", "exit", "check_repair", "help_contents",
                                          "help_search", "about"};
    // The expected set only grows until the close, so each comparison also catches an earlier
    // command that went dead.
    std::set<std::string> expected = always;
    Start();
    EXPECT_EQ(EnabledCommands(), expected);

    Drive(Keys("Alt+F N"), EnterPath(MakeDirectory("Reed")));
    // An empty database can take a first person and preferences, but there is nobody yet to edit,
    // export or back up.
    expected.insert({"close", "add_individual", "preferences"});
    EXPECT_EQ(EnabledCommands(), expected);

    Drive(Keys("Ctrl+A"), [](CIndividualDlg& dialog) {
        Type("Ann");
        Click(Button(dialog, "Save"));
    });
    EXPECT_EQ(workspace().PrimaryRin(), 1);
    expected.insert({"backup", "export", "print_reports", "edit_individual", "edit_family",
                     "edit_notes", "search", "merge"});
    EXPECT_EQ(EnabledCommands(), expected);

    Press("Alt+F C");
    EXPECT_EQ(EnabledCommands(), always);
}

// Each menu, and the bar above them, gives every item an Alt key of its own.
TEST_F(MainFrameTest, EveryMenuItemHasItsOwnKey) {
    Start();
    // The set of keys is new for each call, so two menus may use the same letter while two items
    // of one menu may not.
    const auto expectOwnKeys = [](const QList<QAction*>& items) {
        std::set<QString> keys;
        for (const QAction* item : items) {
            if (item->isSeparator()) continue;
            // Qt turns a text such as "&Open" into Alt+O, and gives an empty sequence when no
            // letter is marked.
            const QString key = QKeySequence::mnemonic(item->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
            EXPECT_TRUE(keys.insert(key).second) << item->text().toStdString();
        }
    };
    const QList<QAction*> menus = app->frame().menuBar()->actions();
    expectOwnKeys(menus);
    // An item on the bar without a submenu would give a null pointer here, so this relies on each
    // one opening a menu.
    for (const QAction* menu : menus) expectOwnKeys(menu->menu()->actions());
}

TEST_F(MainFrameTest, EditingActsOnTheFocusedBoxAndSearchMovesThePedigree) {
    StartWith(MakeFamily("Reed"));
    // Moves the focus to the box of person 3 while the pedigree stays built around person 1, so
    // the editor must take the focused box and not the primary.
    Press("PgDown");
    Drive(Keys("Ctrl+I"), [](CIndividualDlg& dialog) {
        EXPECT_EQ(dialog.Rin(), 3);
        Press("Esc");
    });
    Drive(Keys("Ctrl+N"), Cancel);
    Drive(Keys("Ctrl+F"), [](CFamilyDlg&) { Press("Esc"); });
    EXPECT_EQ(workspace().PrimaryRin(), 1);

    Drive(Keys("Ctrl+S"), [](CFindRecordDlg&) { Type("2\n"); });
    EXPECT_EQ(workspace().PrimaryRin(), 2);
}

TEST_F(MainFrameTest, ThePedigreeMovesOnWhenItsPrimaryIsMergedAway) {
    StartWith(MakeFamily("Reed"));
    Drive(Keys("Alt+T M"), [](CMergeDlg&) {
        // Person 3 is put on one side and person 1 on the other. After Alt+G merges them person 1
        // is gone, and the pedigree has to move to 2.
        Drive(Keys("Alt+S"), [](CFindRecordDlg&) { Type("3\n"); });
        Drive(Keys("Alt+R"), [](CFindRecordDlg&) { Type("1\n"); });
        Press("Alt+G Esc");
    });
    EXPECT_EQ(workspace().PrimaryRin(), 2);
}

TEST_F(MainFrameTest, PreferencesReloadThePedigreeOnlyWhenNamesLookDifferent) {
    StartWith(MakeFamily("Reed"));
    // Puts the focus on person 2. A reload would put it back on person 1, so CurrentRin shows
    // whether one took place.
    Press("PgUp");
    Drive(Keys("Ctrl+P"), [](CPreferencesDlg&) { Type("Old \n"); });
    EXPECT_EQ(workspace().CurrentRin(), 2);

    Drive(Keys("Ctrl+P"), [](CPreferencesDlg&) { Press("Alt+C Return"); });
    EXPECT_EQ(workspace().CurrentRin(), 1);
}

TEST_F(MainFrameTest, ExitRecordsTheLastPersonShownButNeverNobody) {
    StartWith(MakeFamily("Reed"));
    workspace().options.StartRinType = START_LAST_SHOWN;
    // The next Start ends this run, and leaving is what records the person shown.
    workspace().Send(UM_GOTORIN{3});
    Start();
    EXPECT_EQ(workspace().PrimaryRin(), 3);

    // Now the pedigree shows nobody. Recording 0 would lose the place, so the earlier 3 must
    // survive the exit.
    workspace().Send(UM_GOTORIN{0});
    Start();
    EXPECT_EQ(workspace().PrimaryRin(), 3);
}

TEST_F(MainFrameTest, AboutDescribesTheOpenDatabase) {
    const std::string reed = MakeFamily("Reed");
    StartWith(reed);
    // Adds a fourth person and deletes it at once. The dialog's count of individuals includes
    // deleted records, so it reads 4 with 1 deleted, not 3.
    ASSERT_TRUE(DLLDELETERECORD(sample::AddPerson("Gone", "Reed", 'M'), STORE_INDIV));
    Drive(Keys("Alt+H A"), [&](CAboutDlg& about) {
        std::vector<std::string> shown;
        for (const char* name :
             {"nameLabel", "locationEdit", "individualsLabel", "deletedIndividualsLabel",
              "marriagesLabel", "deletedMarriagesLabel"}) {
            shown.push_back(TextOf(about, name));
        }
        EXPECT_THAT(shown, ElementsAre("Reed", reed, "4", "1", "1", "0"));
        Press("Return");
    });
}

}  // namespace
}  // namespace marrowfen
