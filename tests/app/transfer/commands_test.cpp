/*
 * Drives the import and export commands through their dialogs with keystrokes and clicks, and
 * checks the rows shown, the messages and the resulting file or database. Drive() runs an action
 * and hands the dialogs it opens to the handlers after it, so the handlers must stand in the order
 * in which the dialogs appear. A dialog opened from within another is driven by a nested Drive()
 * inside the outer handler. The import test starts from a file of one person, the export tests
 * from a family of four with John as the current person.
 */
#include <QAbstractItemView>

#include "app/family/marriage_list_dlg.h"
#include "app/search/find_record_dlg.h"
#include "app/transfer/export_options_dlg.h"
#include "app/transfer/gedcom_export_dlg.h"
#include "app/transfer/gedcom_import_dlg.h"
#include "app/transfer/temple_names_dlg.h"
#include "app/transfer/transfer_commands.h"
#include "tests/app/transfer/core/exchange_test.h"
#include "tests/qt_support/drive.h"

namespace {

using namespace marrowfen;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ImportCommandTest : public ExchangeTest {
protected:
    const std::function<void()> command = [this] { RunImportCommand(workspace); };
};

TEST_F(ImportCommandTest, ImportsWithTheChosenOptionsAndShowsTheListing) {
    WriteRecords("0 @I1@ INDI\n1 NAME Ann /Reed/\n1 NOTE Weaver\n");
    Drive(command, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "fileNameEdit"), "*.GED");
        Cancel(dialog);
    });
    // Here the file is chosen and the options dialog is cancelled, which must still import nobody.
    Drive(command, EnterPath(path), Cancel);
    EXPECT_EQ(Individuals(), 0);

    Drive(command, EnterPath(path), [&](CGedcomImportDlg& dialog) {
        EXPECT_THAT(TextOf(dialog, "sourceLabel"), testing::EndsWith("/tree.ged"));
        EXPECT_THAT(TextOf(dialog, "destinationLabel"), testing::EndsWith("/Family"));
        Press("Return");
    });
    // The second import adds the same person again as RIN 2. The keys change the options, so her
    // notes begin with an entry of the listing where RIN 1 has the text Weaver.
    Drive(command, EnterPath(path), [](CGedcomImportDlg&) { Press("Alt+N Alt+I Return"); });
    EXPECT_EQ(korveld::NotesOf(1), "Weaver");
    EXPECT_THAT(korveld::NotesOf(2), testing::StartsWith("GEDCOM line 4 not recognizable"));
    // The listing is shown after each of the two completed imports, under the same name, hence the
    // same path twice.
    EXPECT_EQ(host.viewedFiles, std::vector(2, DatabaseFile("tree.lst")));
}

class ExportCommandTest : public ExchangeTest {
protected:
    // The numbers follow the order of adding: John is 1, Ann 2, Di 3 and Tom 4, and John's
    // marriages are 1 and 2. His notes have a plain paragraph, one that starts with an exclamation
    // mark and one with a telephone number, so a test can tell which kinds were exported. Going to
    // RIN 1 makes John the person whom the options dialog proposes.
    ExportCommandTest() {
        const int32_t john = sample::AddPerson("John", "Reed", 'M');
        sample::AddMarriage(john, sample::AddPerson("Ann", "Cole", 'F'));
        sample::AddMarriage(john, sample::AddPerson("Di", "Hart", 'F'));
        sample::AddPerson("Tom", "Lone", 'M');
        sample::SetNotes(john, "Weaver\r\n\r\n!BIRTH: Book\r\n\r\nTELEPHONE: 555");
        workspace.Send(UM_GOTORIN{john});
    }

    static std::vector<std::string> Listed(const QDialog& dialog) {
        return RowsOf(Child<QAbstractItemView>(dialog, "selectionList"));
    }

    // Presses the button, and then those keys in the options dialog.
    static void EditSelection(QDialog& dialog, const char* button, const char* keys) {
        // The inner Drive() returns when the options dialog has closed, so the caller can read the
        // changed list straight away.
        Drive([&] { Click(Button(dialog, button)); }, [&](CExportOptionsDlg&) { Press(keys); });
    }

    // The keys go to the dialog that is active, so this must be called from a handler of the
    // options dialog.
    static void Search(const char* kindRadio, const char* number) {
        Drive([] { Press("Alt+S"); },
              [&](CFindRecordDlg& find) {
                  Click(Child(find, kindRadio));
                  Fill(Child(find, "numberEdit"), number);
                  Press("Return");
              });
    }

    const std::function<void()> command = [this] { RunExportCommand(workspace); };
};

TEST_F(ExportCommandTest, ExportsTheSelectionsWithTheChosenNotes) {
    Drive(
        command,
        [&](CGedcomExportDlg& dialog) {
            // With nothing selected there is nothing to export, so the button must start disabled.
            EXPECT_FALSE(Button(dialog, "Export...").isEnabled());
            EditSelection(dialog, "Add...", "Return");
            Drive([&] { Click(Button(dialog, "Add...")); },
                  [](CExportOptionsDlg&) {
                      Search("individualRadio", "4");
                      Press("Alt+N Alt+M 3 Alt+D 0 Return");
                  });
            // The 0 typed for descendants leaves that part out of Tom's row. Compare the row with
            // 2 Descendants Generations in the next test.
            EXPECT_THAT(Listed(dialog),
                        ElementsAre("John REED-1", "Tom LONE-4 (Ancestors, 3 Generations)"));
            // These clicks turn off options that start switched on. Of John's three paragraphs
            // just Weaver then reaches the file, and the header has no link to a submitter.
            Click(Button(dialog, "Ctrl Notes"));
            Click(Button(dialog, "Source Notes"));
            Click(Button(dialog, "Submitter"));
            Press("Alt+X");
        },
        [&](QDialog& save) {
            // Refused before the question whether to replace it, and the user chooses again.
            EnterPath(DatabaseFile("indiv2.dat"))(save);
            EXPECT_THAT(host.TakeTexts(),
                        ElementsAre(HasSubstr("is one of the files of the open database")));
            // The name is given without an extension, and the file read below shows that .GED is
            // added.
            EnterPath(PathOf("out"))(save);
        });

    // Tom has no parents, so his ancestors come to himself alone. John was chosen as an
    // individual, so neither his wives nor his marriages are written.
    EXPECT_THAT(ReadText(PathOf("out.GED")),
                testing::EndsWith(
                    "2 VERS 4.0\n1 CHAR WINDOWS-1252\n0 @I1@ INDI\n1 NAME John  /Reed/\n1 SEX M\n"
                    "1 NOTE Weaver\n0 @I4@ INDI\n1 NAME Tom  /Lone/\n1 SEX M\n0 TRLR\n"));
    // The refusal was already taken from the host inside the save handler, so this covers just
    // what was said after it.
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(ExportCommandTest, AllReplacesTheOtherSelections) {
    Drive(command, [&](CGedcomExportDlg& dialog) {
        EditSelection(dialog, "Add...", "Alt+C Return");
        EditSelection(dialog, "Add...", "Return");
        // Modify works on the row added last: the plain John row becomes the ancestors row, while
        // the descendants row above it stays.
        EditSelection(dialog, "Modify...", "Alt+N Return");
        EXPECT_THAT(
            Listed(dialog),
            ElementsAre("John REED-1 (Descendants, 199 Generations)",
                        "John REED-1 (Ancestors, 199 Generations, 2 Descendants Generations)"));

        EditSelection(dialog, "Add...", "Alt+A Return");
        // One row takes the place of both earlier ones, and Add stays disabled until that row is
        // removed, since nothing could be added to the whole database.
        EXPECT_THAT(Listed(dialog), ElementsAre("(All family records data)"));
        EXPECT_FALSE(Button(dialog, "Add...").isEnabled());

        Click(Button(dialog, "Remove"));
        EXPECT_THAT(Listed(dialog), IsEmpty());
        EXPECT_TRUE(Button(dialog, "Add...").isEnabled());
        EXPECT_FALSE(Button(dialog, "Modify...").isEnabled());
        Press("Esc");
    });
}

TEST_F(ExportCommandTest, AFamilyIsChosenByItsNumberOrThroughAPartner) {
    // With this base a marriage can go by the number 102 although the database has just two.
    workspace.options.BaseMrin = 101;
    CExportOptionsDlg throughPartner(workspace, {.number = 4}, nullptr);
    EXPECT_TRUE(RunDialog(throughPartner, [&](CExportOptionsDlg&) {
        // Both attempts are refused and leave the dialog open: 0 generations is below the range of
        // 1 to 199, and Tom, RIN 4, has no marriage whose family could be chosen.
        Press("Alt+C Alt+M 0 Return Alt+F Return");
        EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1 and 199.",
                                                  "There are no marriages for this individual"));
        Search("individualRadio", "1");
        // John has two marriages, so Return opens a list of them. Cancelling it must bring the
        // user back to the options dialog, where the next Return opens it again.
        Drive([] { Press("Return"); }, Cancel);
        Drive([] { Press("Return"); }, [](CMarriageListDlg&) { Press("Down Return"); });
    }));
    // The selection has changed from a person's number to a marriage's: Down moved to John's
    // second marriage, which is number 2.
    EXPECT_EQ(throughPartner.Selection().number, 2);

    CExportOptionsDlg byNumber(workspace, {.number = 4}, nullptr);
    RunDialog(byNumber, [&](CExportOptionsDlg& dialog) {
        Search("marriageRadio", "102");
        EXPECT_EQ(TextOf(dialog, "recordLabel"), "MRIN 102");
        EXPECT_TRUE(Button(dialog, "Family").isChecked());
        // The marriage's number must not be taken for a person's.
        Press("Alt+C");
        EXPECT_FALSE(Button(dialog, "OK").isEnabled());
        Press("Esc");
    });
}

TEST_F(ExportCommandTest, TempleNamesShowsItsNoticeAndCarriesNoNotes) {
    Drive(
        command,
        [&](CGedcomExportDlg& dialog) {
            EditSelection(dialog, "Add...", "Alt+A Return");
            Click(Button(dialog, "Advanced"));
            Click(Button(dialog, "Temple Names"));
            EXPECT_TRUE(Button(dialog, "Tovan Compatible").isChecked());
            EXPECT_FALSE(Button(dialog, "Source Notes").isEnabled());
            // Cancelling the notice leaves the export dialog open, so the same keys can be pressed
            // again. Accepting it leads on to the save dialog.
            Drive([] { Press("Alt+X"); }, Cancel);
            Drive([] { Press("Alt+X"); }, [](CTempleNamesDlg&) { Press("Alt+C"); });
        },
        EnterPath(path));

    // John does have notes, so the absence of NOTE shows that they were held back.
    EXPECT_THAT(ReadText(path),
                testing::AllOf(HasSubstr("1 DEST Corbalt"), Not(HasSubstr("NOTE"))));
    EXPECT_THAT(host.TakeTexts(), ElementsAre("4 Individuals Exported\n2 Marriages Exported",
                                              HasSubstr("instructions on submitting names")));
}

}  // namespace
