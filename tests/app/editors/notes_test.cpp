/*
 * Tests the notes editor and the tag selector through the keyboard, both on stored people and on a
 * person still being entered in the Individual dialog. Drive runs an action that opens a dialog
 * and hands that dialog to a visitor, and these calls nest when one dialog opens another. The
 * results are read back from the database with NotesOf. Answers to questions are queued in
 * host.answers before the keys that raise them.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>

#include "app/editors/edit_notes.h"
#include "app/editors/notes_dlg.h"
#include "app/editors/notes_selector_dlg.h"
#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "tests/app/editors/editor_test.h"

namespace test {
namespace {

using korveld::NotesOf;
using marrowfen::CNotesDlg;
using marrowfen::CNotesSelectorDlg;
using platform::Answer;

class NotesTest : public EditorTest {
protected:
    // Whether the notes were reported as changed.
    template <typename Visitor>
    bool EditNotes(int32_t rin, Visitor visitor,
                   std::optional<marrowfen::FamilyContext> family = {}) {
        // Stays false unless the call that Drive runs sets it, so it must outlive that call.
        bool changed = false;
        Drive([&] { changed = marrowfen::EditNotes(workspace, rin, nullptr, family); }, visitor);
        return changed;
    }

    static auto TypeAndSave(QString text) {
        // Return in the text would only break the line. Tab leaves the text for the Save button,
        // which Return then presses.
        return [text](CNotesDlg&) { Type(text + "\t\n"); };
    }

    static Texts TagRows(const QDialog& selector) {
        return RowsOf(Child<QAbstractItemView>(selector, "tagList"));
    }

    // Types notes for the person of the Individual dialog.
    void Draft(QDialog& individual, const QString& text) {
        // With this option off, the Notes... button opens the editor itself, which TypeAndSave
        // expects, and not the selector. It stays off for the rest of the test.
        workspace.options.EditNote = false;
        Drive([&] { Click(Button(individual, "Notes...")); }, TypeAndSave(text));
    }

    const int32_t ann = sample::AddPerson("Ann", "Reed", 'F');
};

TEST_F(NotesTest, TheEditorSavesCancelsAndDeletes) {
    EXPECT_TRUE(EditNotes(ann, [](CNotesDlg& editor) {
        EXPECT_EQ(editor.windowTitle(), "  Notes for Ann REED-1");
        // Return breaks the line, so the keys of Save and Cancel are their mnemonics.
        Type("Café\n\nTwo");
        Press("Alt+S");
    }));
    for (const char* dismissal : {"Esc", "Alt+C"}) {
        EXPECT_FALSE(EditNotes(ann, [dismissal](CNotesDlg&) {
            Type("lost");
            Press(dismissal);
        }));
    }
    // Notes are stored with one byte per character and CR LF line ends: é becomes E9, and each
    // Return becomes two bytes.
    EXPECT_EQ(NotesOf(ann), "Caf\xE9\r\n\r\nTwo");

    // The first click is answered with Cancel and leaves the editor open for the second, which
    // deletes. A deletion counts as a change, so EditNotes returns true.
    host.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_TRUE(EditNotes(ann, [](CNotesDlg& editor) {
        Click(Button(editor, "Delete"));
        Click(Button(editor, "Delete"));
    }));
    EXPECT_EQ(DLLISNOTES(ann), 0);
}

TEST_F(NotesTest, ARefusedSaveKeepsTheText) {
    EditNotes(ann, [&](CNotesDlg& editor) {
        // The very next write fails, but only once. The focus is still on Save, so a plain Return
        // tries again and succeeds.
        machine.FailAfter(0);
        Type("Precious\t\n");
        EXPECT_EQ(host.TakeTexts().size(), 1u);
        EXPECT_TRUE(editor.isVisible());
        Press("Return");
    });
    EXPECT_EQ(NotesOf(ann), "Precious");
}

TEST_F(NotesTest, DittoInsertsTheNotesOfRelativesWhoHaveSome) {
    const int32_t father = sample::AddPerson("Sam", "Reed", 'M');
    const int32_t brother = sample::AddPerson("Tom", "Reed", 'M');
    sample::AddMarriage(father, sample::AddPerson("Eve", "Hill", 'F'), {brother, ann});
    sample::SetNotes(father, "F");
    sample::SetNotes(brother, "B");

    EditNotes(ann, [](CNotesDlg&) {
        Type("<>");
        // Left puts the caret between < and >. The six ditto keys together add just F and B, since
        // Eve has no notes and a key without a source adds nothing. Each insertion leaves the
        // caret behind its text, which gives <FB> and not <BF>.
        Press("Left F8 Shift+F8 Ctrl+F8 Alt+F8 F7 F9 Tab Return");
    });
    EXPECT_EQ(NotesOf(ann), "<FB>");

    const int32_t husband = sample::AddPerson("Ned", "Cole", 'M');
    // Ned has no relatives in the database, so what he gets comes by way of the FamilyContext: F
    // belongs to Ann's father, and <FB> is what Ann saved above.
    EditNotes(
        husband, [](CNotesDlg&) { Press("Shift+F8 Alt+F8 F7 Tab Return"); },
        marrowfen::FamilyContext{.primary = ann, .lastChild = brother, .isChild = true});
    EXPECT_EQ(NotesOf(husband), "F<FB>");
}

// Notes that an older database holds may have control characters: the editor shows each as a
// blank, and saves it so.
TEST_F(NotesTest, ControlCharactersOfAnOlderDatabaseAreEditedAsBlanks) {
    const int32_t father = sample::AddPerson("Sam", "Reed", 'M');
    sample::AddMarriage(father, 0, {ann});
    sample::SetNotes(father, "F\x07x");
    sample::SetNotes(ann, "Old\x1B[1m");
    // Both the text being edited and the text a ditto brings in are cleaned: "Old\x1B[1m" becomes
    // "Old [1m", and the father's "F\x07x" is added as "F x".
    EditNotes(ann, [](CNotesDlg&) { Press("Ctrl+End Shift+F8 Tab Return"); });
    EXPECT_EQ(NotesOf(ann), "Old [1mF x");
}

TEST_F(NotesTest, DittoLastNeverReadsAChainThatWasFreed) {
    const int32_t tom = sample::AddPerson("Tom", "Reed", 'M');
    const int32_t stranger = sample::AddPerson("Ned", "Cole", 'M');
    EditNotes(ann, TypeAndSave("Hers"));
    EditNotes(tom, [](CNotesDlg&) { Press("F8 Tab Return"); });
    EXPECT_EQ(NotesOf(tom), "Hers");

    // Tom's notes were the last ones saved, so F8 would look there. They are deleted behind the
    // dialog's back, and the stranger's notes then take the freed block. F8 must bring in nothing
    // rather than the stranger's text.
    DLLDELETENOTES(tom);
    sample::SetNotes(stranger, "In the same block");
    EditNotes(ann, [](CNotesDlg&) { Press("F8 Tab Return"); });
    EXPECT_EQ(NotesOf(ann), "Hers");
}

TEST_F(NotesTest, TheSelectorMarksOpensAndAddsTags) {
    workspace.options.NoteTool = true;
    sample::SetNotes(ann, "BIRTH: At home\r\n\r\nARMY: None");
    EXPECT_TRUE(EditNotes(ann, [&](CNotesSelectorDlg& selector) {
        const Texts rows = TagRows(selector);
        // Rows 0 to 14 are there whatever the notes hold: "All" and 14 standard tags. ARMY: is not
        // one of them, so it follows as row 15. A star marks a tag that the notes contain.
        ASSERT_EQ(rows.size(), 16u);
        EXPECT_EQ((Texts{rows[0], rows[1], rows[2], rows[15]}),
                  (Texts{"*\tAll", " \tBIOGRAPHY:", "*\tBIRTH:", "*\tARMY:"}));

        Drive([] { Press("Down Down Return"); },
              [](CNotesDlg& editor) {
                  EXPECT_EQ(editor.windowTitle(), "BIRTH:  Notes for Ann REED-1");
                  Type("Early. \t\n");
              });

        // ARMY: has a row already, so entering it adds none. "RESEARCH NOTES" is cut at the blank
        // to RESEARCH:, and cancelling its editor leaves 16 rows. The entry keeps the word, so a
        // lone Return opens the editor again, and this time the save adds the row.
        Press("Alt+N");
        Type("ARMY:\n");
        host.answers = {Answer::Ok, Answer::Ok};
        Drive([] { Type("RESEARCH NOTES\n"); }, Cancel);
        EXPECT_EQ(TagRows(selector).size(), 16u);
        Drive([] { Press("Return"); }, TypeAndSave("To do"));
        EXPECT_EQ(TagRows(selector).back(), "*\tRESEARCH:");
        // The colon takes the last place of a word that fills the entry.
        Drive([] { Type("ABCDEFGHIJKLMNOPQRSTUVWXY\n"); }, TypeAndSave("Long"));
        // Esc leaves the selector, yet EditNotes returns true because notes were saved while it
        // was open.
        Press("Esc");
    }));
    EXPECT_EQ(host.messages.at(0).title, "New Tag");
    EXPECT_EQ(host.messages.at(1).title, "Invalid Note Tag");
    // "Early. " went in front of the old text, so the caret starts at the beginning of a tag's
    // text. New tags are appended after an empty line. Of the 25 letters typed, the Y gave way to
    // the colon.
    EXPECT_EQ(NotesOf(ann),
              "BIRTH: Early. At home\r\n\r\nARMY: None\r\n\r\nRESEARCH: To "
              "do\r\n\r\nABCDEFGHIJKLMNOPQRSTUVWX: Long");

    // The tags of one's own are found in the notes when the selector opens again.
    EditNotes(ann, [](CNotesSelectorDlg& selector) {
        const Texts rows = TagRows(selector);
        EXPECT_EQ(Texts(rows.end() - 2, rows.end()),
                  (Texts{"*\tRESEARCH:", "*\tABCDEFGHIJKLMNOPQRSTUVWX:"}));
        Press("Esc");
    });
}

// Of a pasted tag, a control character is a blank, which ends the word.
TEST_F(NotesTest, ANewTagTakesNoControlCharacter) {
    workspace.options.NoteTool = true;
    EditNotes(ann, [&](CNotesSelectorDlg&) {
        Press("Alt+N");
        QApplication::clipboard()->setText("ARMY\x1B[1m");
        host.answers = {Answer::Ok};
        Drive([] { Press("Ctrl+V Return"); }, TypeAndSave("None"));
        Press("Esc");
    });
    EXPECT_NE(host.messages.at(0).text.find("(code 27) cannot be stored."), std::string::npos);
    EXPECT_EQ(host.messages.at(1).title, "Invalid Note Tag");
    EXPECT_EQ(NotesOf(ann), "ARMY: None");
}

TEST_F(NotesTest, TheSelectorListsEachTagInUseOnceInTheOrderOfTheNotes) {
    workspace.options.NoteTool = true;
    sample::SetNotes(ann, "ARMY: a\r\n\r\nBIRTH: b\r\n\r\nNAVY: c\r\n\r\nARMY: d\r\n\r\nbirth: e");
    EditNotes(ann, [](CNotesSelectorDlg& selector) {
        const Texts rows = TagRows(selector);
        // The 15 fixed rows and three more: the second ARMY: adds no row, while birth: differs in
        // case from BIRTH: and gets its own.
        ASSERT_EQ(rows.size(), 18u);
        EXPECT_EQ(rows[2], "*\tBIRTH:");
        EXPECT_EQ(Texts(rows.begin() + 15, rows.end()),
                  (Texts{"*\tARMY:", "*\tNAVY:", "*\tbirth:"}));
        Press("Esc");
    });
}

TEST_F(NotesTest, NotesDeletedUnderTheIndividualDialogStayDeleted) {
    sample::SetNotes(ann, "DEATH: At sea");
    host.answers = {Answer::Ok};
    EditIndividual({.rin = ann}, [](QDialog& individual) {
        // With the focus on the death fields, the selector lists only the two tags for a death.
        Press("Alt+D");
        Drive([&] { Click(Button(individual, "Notes...")); },
              [](CNotesSelectorDlg& selector) {
                  EXPECT_EQ(TagRows(selector), (Texts{"*\tDEATH:", " \t!DEATH:"}));
                  Drive([] { Press("Return"); },
                        [](CNotesDlg& editor) { Click(Button(editor, "Delete")); });
              });
        EXPECT_EQ(FocusName(), "deathDateEdit");
        // Saving the person afterwards must not put back a link to the notes that were just
        // deleted.
        Press("Return");
    });
    EXPECT_EQ(DLLISNOTES(ann), 0);
    EXPECT_EQ(CheckDatabase(), Texts{});
}

TEST_F(NotesTest, ADraftGoesToTheNewPersonOrIsFreed) {
    sample::SetNotes(ann, "Hers");
    // Stands in for the search of an existing person and picks Ann at once. Her own notes must
    // survive, and the draft typed before the search must go.
    const auto takeAnn = [this](QWidget*) { return ann; };
    EditIndividual({}, [&](QDialog& individual) {
        Draft(individual, "Cancelled");
        Press("Esc");
    });
    EditIndividual({.searchExisting = takeAnn}, [&](QDialog& individual) {
        Draft(individual, "Replaced");
        Click(Child(individual, "searchButton"));
        Press("Return");
    });
    const int32_t without = EditIndividual({.surname = "Cole"}, [&](QDialog& individual) {
        Draft(individual, "Deleted");
        host.answers = {Answer::Ok};
        Drive([&] { Click(Button(individual, "Notes...")); },
              [](CNotesDlg& editor) {
                  EXPECT_EQ(editor.windowTitle(), "  Notes for COLE");
                  Click(Button(editor, "Delete"));
              });
        Press("Return");
    });
    // By now three drafts have been given up. If each freed its block, the next draft fits into
    // one of them and the store does not grow.
    const int32_t blocks = DLLGETMAXRECORDCOUNT(STORE_NOTES);
    const int32_t with = EditIndividual({.surname = "Dale"}, [&](QDialog& individual) {
        Draft(individual, "Kept");
        // The first Return meets the failing write and the second saves. The draft must still
        // belong to the person after the failed attempt.
        machine.FailAfter(0);
        Press("Return Return");
    });

    EXPECT_EQ((Texts{NotesOf(ann), NotesOf(without), NotesOf(with)}), (Texts{"Hers", "", "Kept"}));
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_NOTES), blocks) << "The freed block was not used again";
    EXPECT_EQ(workspace.DittoRin(marrowfen::DITTO_NOTES), with);
    EXPECT_EQ(CheckDatabase(), Texts{});
}

}  // namespace
}  // namespace test
