/*
 * Drives the shell through its database commands with key presses, then checks the files on disk,
 * the window title and the pedigree's primary person. Drive takes the step that opens a dialog,
 * followed by handlers for the dialogs in the order in which they appear. Questions are answered
 * from the queue in host.answers, so a test fills it before the step that asks. TakeTexts hands
 * over the messages shown since its last call, which lets one test check several steps in turn. A
 * second Start within a test stands for leaving the program and coming back with its stored
 * settings.
 */
#include <QListWidget>
#include <filesystem>

#include "app/shell/backup_dir_dlg.h"
#include "app/shell/check_repair_dlg.h"
#include "app/shell/database_list_dlg.h"
#include "app/shell/database_problem_dlg.h"
#include "app/shell/new_family_dlg.h"
#include "app/shell/open_family_dlg.h"
#include "corestore/korveld/records.h"
#include "platform/file.h"
#include "platform/private_files.h"
#include "tests/app/shell/program_test.h"

namespace marrowfen {
namespace {

using namespace test;
using platform::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DatabaseCommandsTest = ProgramTest;

const auto kOfferToCreate = HasSubstr("Would you like to create them?");
const auto kFirstWarning = HasSubstr("Database files already exist in this directory.");
const auto kSecondWarning = HasSubstr("This will overwrite ALL family records");

// Counts active records in the open database, so a deleted person drops out: a family of three
// with one record deleted gives 2.
int32_t Individuals() {
    return DLLGETACTIVERECORDCOUNT(STORE_INDIV);
}

TEST_F(DatabaseCommandsTest, ImportWithoutADatabaseMakesOneFirst) {
    WriteFile(PathOf("tree.ged"), "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Reed/\n0 TRLR\n");
    Start();
    // With no database open, the first dialog asks for a directory, and cancelling there must
    // leave the command usable for the next line.
    Drive(Keys("Alt+F I"), Cancel);
    Drive(Keys("Alt+F I"), EnterPath(MakeDirectory("Family")), EnterPath(PathOf("tree.ged")),
          [](QDialog&) { Press("Return"); });
    EXPECT_EQ(workspace().PrimaryRin(), 1);
    Drive(Keys("Alt+F E"), Cancel);
}

TEST_F(DatabaseCommandsTest, NewMakesADirectoryOfAnyNameAndDepthThatOpensAtTheNextStart) {
    WriteFile(PathOf("file"), "");
    const std::string directory = PathOf("My Families/Müller and Sons/2001");
    Start();
    // One answer for each directory tried below: Ok to making file/below, which fails because
    // "file" is a plain file, Cancel for "declined", and Ok for the deep path.
    host.answers = {Answer::Ok, Answer::Cancel, Answer::Ok};
    Drive(Keys("Alt+F N"), [&](CNewFamilyDlg& dialog) {
        EnterPath(PathOf("file/below"))(dialog);
        EnterPath(PathOf("declined"))(dialog);
        // The tab moves on to the family name and the newline accepts the dialog. The slash typed
        // after the directory must not be stored, as Directory() is compared without it after the
        // restart.
        Fill(Child(dialog, "directoryEdit"), QString::fromStdString(directory + "/\tMüller\n"));
    });
    EXPECT_THAT(host.TakeTexts(), Contains("Could not create directory:\n" + PathOf("file/below")));
    EXPECT_FALSE(platform::DirectoryExists(PathOf("declined")));
    EXPECT_EQ(Title(), "Marrowfen - Müller Family");

    Start();
    EXPECT_EQ(workspace().Directory(), directory);
    EXPECT_EQ(Title(), "Marrowfen - Müller Family");
    Press("Alt+F C");
    EXPECT_EQ(Title(), "Marrowfen");
}

// Nothing but the buttons stands in their row, nor below them.
TEST_F(DatabaseCommandsTest, TheNewDialogShowsNothingUnderItsButtons) {
    Start();
    Drive(Keys("Alt+F N"), [&](CNewFamilyDlg& dialog) {
        const QWidget& buttons = Child(dialog, "buttonBox");
        const int top = buttons.mapTo(&dialog, QPoint()).y();
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            // The button box and its own children are the only visible widgets allowed at or below
            // the row's top edge. Hidden widgets take no part, since their geometry shows nothing
            // to the user.
            if (!widget->isVisible() || widget == &buttons || widget->parent() == &buttons)
                continue;
            // Maps the point just below the widget into the dialog's coordinates. A widget at y 10
            // with height 20 gives 30, so the buttons must start at 31 or lower; touching the row
            // already counts as a failure.
            EXPECT_LT(widget->mapTo(&dialog, QPoint(0, widget->height())).y(), top)
                << widget->metaObject()->className();
        }
        Press("Esc");
    });
}

TEST_F(DatabaseCommandsTest, NewOverwritesADatabaseOnlyAfterTwoWarnings) {
    const std::string reed = MakeFamily("Reed");
    StartWith(reed);
    // A No ends the questions at once: the first round shows one message and the second shows two,
    // matching the number of answers. After either round the old primary person is still there.
    for (const auto& answers : {std::deque{Answer::No}, std::deque{Answer::Yes, Answer::No}}) {
        host.answers = answers;
        Drive(Keys("Alt+F N"), EnterPath(reed));
        EXPECT_EQ(host.TakeTexts().size(), answers.size());
        EXPECT_EQ(workspace().PrimaryRin(), 1);
    }

    host.answers = {Answer::Yes, Answer::Yes};
    Drive(Keys("Alt+F N"), EnterPath(reed));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kFirstWarning, kSecondWarning));
    // Both warnings were accepted, so the directory now holds an empty database: no individuals,
    // no primary person and no family name in the title.
    EXPECT_EQ(Individuals(), 0);
    EXPECT_EQ(workspace().PrimaryRin(), 0);
    EXPECT_EQ(Title(), "Marrowfen");
}

TEST_F(DatabaseCommandsTest, WhatIsLeftOfADatabaseIsNeverWipedUnasked) {
    const std::string reed = MakeFamily("Reed");
    // Losing one data file makes the database incomplete, so the start offers to create the files,
    // while the individuals' file that remains still has records to lose.
    platform::RemoveFile(reed + "/marr2.dat");
    const std::string individuals = ReadFile(reed + "/indiv2.dat");

    // Yes accepts the offer, Yes passes the first warning and No stops at the second. The queue is
    // then empty, and the New command below gets no further than the first warning.
    host.answers = {Answer::Yes, Answer::Yes, Answer::No};
    StartWith(reed);
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kOfferToCreate, kFirstWarning, kSecondWarning));
    Drive(Keys("Alt+F N"), EnterPath(reed));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kFirstWarning));

    EXPECT_FALSE(workspace().IsDatabaseOpen());
    EXPECT_EQ(ReadFile(reed + "/indiv2.dat"), individuals);
}

TEST_F(DatabaseCommandsTest, AMissingDatabaseIsCreatedOnRequest) {
    // No answer is queued here, and an unanswered offer must count as a refusal: the directory is
    // not made. The missing path is still remembered, so the plain Start below offers it again.
    StartWith(PathOf("Gone"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(kOfferToCreate));
    EXPECT_FALSE(platform::DirectoryExists(PathOf("Gone")));

    host.answers = {Answer::Yes};
    Start();
    EXPECT_EQ(workspace().Directory(), PathOf("Gone"));
}

TEST_F(DatabaseCommandsTest, ThePreviousDatabaseReturnsWhenAnotherCannotBeOpenedOrCreated) {
    const std::string moss = MakeFamily("Moss");
    StartWith(MakeFamily("Reed"));

    // Only the individuals' file of the other database is refused, so opening fails partway, after
    // the shell has turned away from Reed. The title shows that Reed was opened again.
    machine.Deny("Moss/indiv2.dat");
    Drive(Keys("Ctrl+O"), EnterPath(moss));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(moss + "\n\nCannot open database file(s)"));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");

    // The refusal is lifted before the lock is taken, so that the second failure can come from the
    // lock alone. Its message has one more sentence than the first.
    machine.Deny({});
    platform::File held = platform::OpenLockFile(moss + "/~MFLOCK.LCK");
    ASSERT_TRUE(held.Lock());
    Drive(Keys("Ctrl+O"), EnterPath(moss));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(moss + "\n\nCannot open database file(s)"
                                                     "\n\nAnother program has them open."));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");

    machine.Deny("Empty/");
    Drive(Keys("Alt+F N"), EnterPath(MakeDirectory("Empty")));
    EXPECT_THAT(host.TakeTexts(), Contains("Cannot create database file(s)"));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");
    // The title could survive without the data; a primary person of 1 shows that the records of
    // the previous database are loaded too.
    EXPECT_EQ(workspace().PrimaryRin(), 1);
}

// The store names the file that it refuses, and why, and that is all the user is told.
TEST_F(DatabaseCommandsTest, ARefusedFileIsToldOfInOneMessage) {
    const std::string moss = MakeFamily("Moss");
    StartWith(MakeFamily("Reed"));
    const std::string individuals = moss + "/indiv2.dat";
    // The contents stay reachable through the link, so the refusal must come from the file being a
    // link and not from what it holds.
    std::filesystem::rename(individuals, moss + "/kept");
    std::filesystem::create_symlink(moss + "/kept", individuals);
    Drive(Keys("Ctrl+O"), EnterPath(moss));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(individuals + "\nis a symbolic link")));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");

    // The real file goes back in its place first; otherwise the link would be refused again and
    // the undo file would never be the reason.
    std::filesystem::remove(individuals);
    std::filesystem::rename(moss + "/kept", individuals);
    WriteFile(moss + "/~MFUNDO.TMP", "an unfinished change");
    // Makes the undo file appear to belong to another account. Undoing from it would let that
    // account's file change the database, so opening stops with a message instead.
    machine.GiveTo(4242, "~MFUNDO");
    Drive(Keys("Ctrl+O"), EnterPath(moss));
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("was not undone: it belongs to the account")));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");

    std::filesystem::remove(moss + "/~MFUNDO.TMP");
    // This list names indiv2.dat among its files. After the refusal that file must still exist,
    // which shows that a list owned by another account is not acted on.
    WriteFile(moss + "/~MFSWAP.TMP", "indiv2.dat\nmarr2.dat\nname2.dat\nnotes2.dat\n");
    machine.GiveTo(4242, "~MFSWAP");
    Drive(Keys("Ctrl+O"), EnterPath(moss));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(moss + "/~MFSWAP.TMP\nis one that")));
    EXPECT_TRUE(platform::FileExists(individuals));
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");
}

TEST_F(DatabaseCommandsTest, ADamagedDatabaseCanBeBackedUpAndThenRepaired) {
    const std::string reed = MakeFamily("Reed");
    // The records stay whole and 200 zero bytes follow them. That is enough to bring up the
    // problem dialog while leaving people for the repair to keep.
    const std::string damaged = ReadFile(reed + "/indiv2.dat") + std::string(200, '\0');
    WriteFile(reed + "/indiv2.dat", damaged);
    // Builds a handler for one button. The lambda keeps the bare pointer, which is fine for the
    // string literals passed here because they last as long as the program.
    const auto press = [](const char* button) {
        return [button](CDatabaseProblemDlg& dialog) { Click(Button(dialog, button)); };
    };

    // The start itself opens the problem dialog, so it has to run inside Drive rather than before
    // it. Cancel must leave the damaged bytes exactly as they were.
    Drive([&] { StartWith(reed); }, press("Cancel"));
    EXPECT_FALSE(workspace().IsDatabaseOpen());
    EXPECT_EQ(ReadFile(reed + "/indiv2.dat"), damaged);

    host.answers.assign(4, Answer::Yes);
    // After the backup the problem dialog comes back, so the handlers run in the order Backup,
    // directory, Repair.
    Drive([&] { Start(); }, press("Backup"), EnterPath(MakeDirectory("Safe")), press("Repair"));
    EXPECT_TRUE(platform::FileExists(PathOf("Safe/indiv2.bak")));
    EXPECT_THAT(host.TakeTexts(), Contains(HasSubstr("Other errors may have been caused")));
    EXPECT_EQ(workspace().PrimaryRin(), 1);
}

TEST_F(DatabaseCommandsTest, SearchListsTheDatabasesOfFixedVolumesOnly) {
    const std::string moss = MakeFamily("Disk/a/deep/Moss");
    const std::string reed = MakeFamily("Disk/b/Reed");
    // The link leads back to the directory that holds it. A search that followed it would go round
    // or list families twice, while the list below expects each family once.
    std::filesystem::create_directory_symlink(PathOf("Disk"), PathOf("Disk/loop"));
    // The upper case name checks that the search finds a database however its file name is cased.
    std::filesystem::rename(reed + "/indiv2.dat", reed + "/INDIV2.DAT");
    MakeFamily("Disk/stick/Fox");
    machine.Mount(PathOf("Disk/stick"), 1 << 20, /*removable=*/true);
    Start();

    Drive(Keys("Ctrl+O"), [&](COpenFamilyDlg& open) {
        const auto search = [&] { Click(Button(open, "Search...")); };
        search();
        EXPECT_THAT(host.TakeTexts(), ElementsAre("No compatible databases found."));

        // Until now the disk was not mounted as a fixed volume and the search found nothing. A
        // search cancelled after three polls must neither report that nothing was found nor open
        // the list.
        machine.Mount(PathOf("Disk"), 1 << 20);
        host.cancelAfterPolls = 3;
        search();
        EXPECT_THAT(host.TakeTexts(), IsEmpty());

        Drive(search, [&](CDatabaseListDlg& found) {
            auto& list = Child<QListWidget>(found, "databaseList");
            EXPECT_THAT(RowsOf(list), ElementsAre(moss, reed));
            // Rows count from 0, so row 1 is Reed. Fox is missing because its volume is removable.
            DoubleClickRow(list, 1);
        });
    });
    EXPECT_EQ(Title(), "Marrowfen - Reed Family");
}

TEST_F(DatabaseCommandsTest, NoToABackupBesideTheDatabaseOffersTheChoiceOfDirectoryAgain) {
    const std::string reed = MakeFamily("Reed");
    StartWith(reed);
    // The No answers the question about using the database's own directory. The dialog then opens
    // a second time with the earlier path still in it, hence two handlers for one command.
    host.answers = {Answer::No};
    Drive(Keys("Alt+F B"), EnterPath(reed), [&](CBackupDirDlg& again) {
        EXPECT_EQ(TextOf(again, "directoryEdit"), reed);
        EnterPath(MakeDirectory("Safe"))(again);
    });
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("This is the database's own directory"), "Backup complete"));
}

TEST_F(DatabaseCommandsTest, RestoreWithoutADatabaseCreatesOneFirst) {
    StartWith(MakeFamily("Reed"));
    Drive(Keys("Alt+F B"), EnterPath(MakeDirectory("Safe")));
    Press("Alt+F C");

    Drive(Keys("Alt+F S"), Cancel);
    // With no database open, the first dialog chooses where to create one and the second, titled
    // Restore, chooses the backup to read.
    Drive(Keys("Alt+F S"), EnterPath(MakeDirectory("Copy")), [&](CBackupDirDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Restore");
        EnterPath(PathOf("Safe"))(dialog);
    });
    EXPECT_EQ(workspace().Directory(), PathOf("Copy"));
    EXPECT_EQ(Individuals(), 3);
    EXPECT_EQ(workspace().PrimaryRin(), 1);
}

TEST_F(DatabaseCommandsTest, ARepairOfTheOpenDatabaseReloadsThePedigree) {
    StartWith(MakeFamily("Reed"));
    // Her parents still name her as their child.
    ASSERT_TRUE(DLLDELETERECORD(1, STORE_INDIV));

    // In the Tools menu, Up from the top reaches the last item. The last dialog's suggested report
    // name is accepted as it stands, so the report lands in the database's directory.
    Drive(
        Keys("Alt+T Up Return"), [](CCheckRepairDlg&) { Press("Down Return"); },
        [](CDatabaseFileDlg&) { Press("Return"); });
    EXPECT_THAT(host.viewedFiles, ElementsAre(PathOf("Reed/checkfix.rpt")));
    // Person 1 was deleted before the repair, so the reload has to settle on the next one, 2.
    EXPECT_EQ(workspace().PrimaryRin(), 2);
}

TEST_F(DatabaseCommandsTest, CheckingAnotherDatabaseLeavesTheOpenOneAlone) {
    const std::string moss = MakeFamily("Moss");
    StartWith(MakeFamily("Reed"));
    ASSERT_TRUE(DLLDELETERECORD(1, STORE_INDIV));

    Drive(
        Keys("Alt+T Up Return"),
        [&](CCheckRepairDlg& dialog) {
            // The inner Drive runs while the check dialog is still open, because Change... opens a
            // directory dialog on top of it.
            Drive([&] { Click(Button(dialog, "Change...")); }, EnterPath(moss));
            Click(Button(dialog, "Check"));
        },
        EnterPath("report"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre("There were no errors reported."));
    // Reed had three people and lost one. A count of 3 would mean that Moss had been left open in
    // its place.
    EXPECT_EQ(Individuals(), 2);
}

}  // namespace
}  // namespace marrowfen
