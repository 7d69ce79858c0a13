/*
 * Works the file dialog as a user would, by typing paths, pressing keys and clicking in the list,
 * and checks the path that Ask() returns and the messages shown on the way. Ask() returns only
 * when the dialog has closed, so the steps are handed to Drive or RunDialog, which carries them
 * out while it is open. An answer for the host has to be set before the step that raises the
 * question. Files are made in the scratch folder, which is also where a dialog starts unless a
 * test sets another.
 */
#include "app/widgets/database_file_dlg.h"

#include <gmock/gmock.h>

#include <QFileSystemModel>
#include <QTest>
#include <QTreeView>

#include "platform/protection.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using namespace test;
using Mode = CDatabaseFileDlg::Mode;
using platform::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Tests that need other settings copy the request and change the copy, or build a dialog of their
// own. The rest go through Ask.
class FileDialogTest : public MachineTest {
protected:
    // Enters one path after another; the last one must close the dialog.
    std::optional<std::string> Ask(Mode mode, std::vector<std::string> paths) {
        CDatabaseFileDlg dialog(mode, request);
        std::optional<std::string> chosen;
        // The first function blocks until the dialog closes, and the second runs meanwhile. If the
        // last path does not close it, Drive reports a failure instead of hanging.
        Drive([&] { chosen = dialog.Ask(); },
              [&](QDialog&) {
                  for (const std::string& path : paths) EnterPath(path)(dialog);
              });
        return chosen;
    }

    const FileRequest request{
        .directory = scratch.Path(), .filter = "GEDCOM Files (*.ged)", .defaultExtension = "ged"};
};

TEST_F(FileDialogTest, SavingAddsTheExtensionAndAsksBeforeReplacing) {
    WriteFile(MakeDirectory("Sub") + "/Old.ged", "x");
    host.answers = {Answer::No};
    // "Sub" only changes the folder. "Old" becomes Old.ged, which exists, and the answer No keeps
    // the dialog open. "New" becomes New.ged, which does not exist, so it closes the dialog
    // without a question.
    EXPECT_EQ(Ask(Mode::SaveFile, {"Sub", "Old", "New"}), PathOf("Sub/New.ged"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Sub/Old.ged")));

    host.answers = {Answer::Yes};
    EXPECT_EQ(Ask(Mode::SaveFile, {PathOf("Sub/Old.ged")}), PathOf("Sub/Old.ged"));
}

TEST_F(FileDialogTest, OpeningTakesOnlyWhatExists) {
    WriteFile(PathOf("Tree.GED"), "x");
    EXPECT_EQ(Ask(Mode::OpenFile, {"None.ged", "Tree.GED"}), PathOf("Tree.GED"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Cannot find this file")));

    MakeDirectory("Éire");
    // The empty entry neither closes the dialog nor shows a message: the one message below is for
    // "None". The slash at the end of the last entry is not part of the result.
    EXPECT_EQ(Ask(Mode::Directory, {"", "None", "Éire/"}), PathOf("Éire"));
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("Cannot find this directory")));
}

TEST_F(FileDialogTest, APatternChoosesWhatIsListedAndIsNeverTakenForAName) {
    WriteFile(PathOf("Tree.GED"), "x");
    // Both patterns match Tree.GED, the only file there, and still do not open it. Only the full
    // name closes the dialog.
    EXPECT_EQ(Ask(Mode::OpenFile, {"*.GED", "Tre?.GED", "Tree.GED"}), PathOf("Tree.GED"));
    EXPECT_EQ(Ask(Mode::SaveFile, {"*.GED", "New"}), PathOf("New.ged"));
    EXPECT_THAT(host.TakeTexts(), testing::IsEmpty());

    // A name typed over the proposed one takes its place.
    FileRequest proposing = request;
    proposing.fileName = "*.GED";
    CDatabaseFileDlg dialog(Mode::SaveFile, proposing);
    // Nothing is cleared before typing, so the proposed text must already be selected when the
    // dialog opens. Otherwise the two would run together.
    Drive([&] { EXPECT_EQ(dialog.Ask(), PathOf("Typed.ged")); },
          [](QDialog&) {
              Type("Typed");
              Press("Return");
          });
}

// The files that the list shows, once it has read its folder.
std::vector<std::string> Listed(const CDatabaseFileDlg& dialog) {
    // The view's own model is read, and only below its root, so the names are those that pass the
    // current pattern in the current folder. Rows arrive in the background, so callers wait for
    // the expected count before they compare.
    auto& list = Child<QTreeView>(dialog, "treeView");
    const auto* proxy = list.model();
    std::vector<std::string> names;
    for (int row = 0; row < proxy->rowCount(list.rootIndex()); ++row) {
        names.push_back(proxy->index(row, 0, list.rootIndex()).data().toString().toStdString());
    }
    return names;
}

TEST_F(FileDialogTest, APatternAfterAFolderListsWhatMatchesInThatFolder) {
    const std::string out = MakeDirectory("Out");
    for (const char* name : {"Tree.GED", "old.gid", "tree.txt"}) WriteFile(out + "/" + name, "x");
    MakeDirectory("Here");
    for (const Mode mode : {Mode::OpenFile, Mode::SaveFile}) {
        // The same folder is given once as a full path and once relative to "Here", where the
        // dialog starts. Both patterns match .GED and .gid whatever the capitals, but not .txt.
        for (const std::string& typed : {out + "/*.g?d", std::string("../Out/*.G?D")}) {
            SCOPED_TRACE(typed);
            FileRequest here = request;
            here.directory = PathOf("Here");
            CDatabaseFileDlg dialog(mode, here);
            dialog.setViewMode(QFileDialog::Detail);
            Drive([&] { EXPECT_EQ(dialog.Ask(), PathOf("Out/Tree.GED")); },
                  [&](QDialog&) {
                      EnterPath(typed)(dialog);
                      EXPECT_EQ(dialog.directory().path().toStdString(), out);
                      // The folder part has been carried out and is gone from the field, which
                      // keeps the pattern alone, such as "*.g?d".
                      EXPECT_EQ(TextOf(dialog, "fileNameEdit"), typed.substr(typed.rfind('/') + 1));
                      ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(dialog).size() == 2; }));
                      EXPECT_THAT(Listed(dialog), UnorderedElementsAre("old.gid", "Tree.GED"));
                      // Only the saving rounds ask whether to replace the file. The answer is set
                      // afresh in each round, so one left over from an opening round does no harm.
                      host.answers = {Answer::Yes};
                      EnterPath("Tree.GED")(dialog);
                  });
        }
    }

    // Drops the questions of the saving rounds, so that the check below sees only the message it
    // expects.
    host.TakeTexts();

    // A folder that is not there leaves the dialog where it was.
    CDatabaseFileDlg dialog(Mode::OpenFile, request);
    RunDialog(dialog, [&](QDialog&) {
        EnterPath(PathOf("None") + "/*.ged")(dialog);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("None\n\nCannot find this directory")));
        EXPECT_EQ(dialog.directory().path().toStdString(), scratch.Path());
        Press("Esc");
    });
}

TEST_F(FileDialogTest, AfterARefusalWhatIsTypedTakesThePlaceOfTheRefusedName) {
    const std::string folder = MakeDirectory("Reed");
    WriteFile(folder + "/family.ini", "x");
    // Guards family.ini for as long as this object lives, so it has to outlast the dialog.
    const platform::ProtectedFolder database(folder, {"family.ini"}, "the database's");
    FileRequest there = request;
    there.directory = folder;
    CDatabaseFileDlg dialog(Mode::SaveFile, there);
    dialog.setViewMode(QFileDialog::Detail);
    Drive([&] { EXPECT_EQ(dialog.Ask(), folder + "/New.ged"); },
          [&](QDialog&) {
              // The request lists only .ged files, so the pattern is needed to bring family.ini
              // into the list.
              EnterPath("*.ini")(dialog);
              ASSERT_TRUE(QTest::qWaitFor([&] { return Listed(dialog).size() == 1; }));
              // Chosen in the list, which keeps the keyboard.
              auto& list = Child<QTreeView>(dialog, "treeView");
              const QModelIndex file = list.model()->index(0, 0, list.rootIndex());
              // The rectangle of a row is given in the coordinates of the viewport, so the click
              // goes there and not to the view around it.
              Click(*list.viewport(), list.visualRect(file).center());
              Press("Return");
              EXPECT_THAT(host.TakeTexts(),
                          ElementsAre(HasSubstr("family.ini\nis the database's")));
              // The list had the keyboard when the name was refused. The keys have to reach the
              // name field and replace "family.ini" for the result to be New.ged.
              Type("New\n");
          });
    EXPECT_THAT(host.TakeTexts(), testing::IsEmpty());
}

TEST_F(FileDialogTest, TheDirectoryFieldFollowsTheList) {
    const std::string inner = MakeDirectory("Outer/Inner");
    CDatabaseFileDlg dialog(Mode::Directory, {.directory = PathOf("Outer")});
    dialog.setViewMode(QFileDialog::Detail);
    Drive([&] { EXPECT_EQ(dialog.Ask(), inner); },
          [&](QDialog&) {
              auto& list = Child<QTreeView>(dialog, "treeView");
              // Looked up anew on each call, because an index taken while the folder is still
              // being read may no longer be valid afterwards.
              const auto first = [&] { return list.model()->index(0, 0, list.rootIndex()); };
              ASSERT_TRUE(QTest::qWaitFor([&] { return first().isValid(); }));
              // One click selects the directory without entering it, and the field has to take it
              // over, since OK returns what the field says.
              Click(*list.viewport(), list.visualRect(first()).center());
              Click(Button(dialog, "OK"));
          });
}

TEST_F(FileDialogTest, TheDirectoryFieldFollowsBackAndARenamedDirectory) {
    const std::string unnamed = MakeDirectory("Outer/New Folder");
    CDatabaseFileDlg dialog(Mode::Directory, {.directory = PathOf("Outer")});
    RunDialog(dialog, [&](QDialog&) {
        Click(Child(dialog, "toParentButton"));
        EXPECT_EQ(TextOf(dialog, "directoryEdit"), scratch.Path());
        Click(Child(dialog, "backButton"));
        EXPECT_EQ(TextOf(dialog, "directoryEdit"), PathOf("Outer"));

        // Not typed, because the list is read in the background, which can close its editor.
        auto& files = *dialog.findChild<QFileSystemModel*>();
        // Setting the name in the file model renames the directory on disk. The field then names
        // the renamed directory, although the list still shows its parent.
        EXPECT_TRUE(files.setData(files.index(QString::fromStdString(unnamed)), "Safe"));
        EXPECT_EQ(TextOf(dialog, "directoryEdit"), PathOf("Outer/Safe"));
        Click(Button(dialog, "Cancel"));
    });
}

}  // namespace
}  // namespace marrowfen
