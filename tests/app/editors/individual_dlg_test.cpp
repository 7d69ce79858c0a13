/*
 * Drives the Individual dialog, the Expand Place dialog and the temple combo by simulated keys and
 * clicks, then compares fields, messages and stored records. Apart from the test of temple codes,
 * each test goes through EditIndividual, which opens the dialog on the fixture's workspace and
 * runs a visitor inside it. The visitor has to end the dialog itself, by saving or by cancelling.
 * Messages gather in the host until TakeTexts empties it, so an empty result at the end of a test
 * means that no box has appeared since the last call.
 */
#include <QLineEdit>
#include <random>

#include "app/editors/expand_place_dlg.h"
#include "app/editors/temple_combo.h"
#include "corestore/korveld/records.h"
#include "corestore/shared/change_group.h"
#include "platform/text.h"
#include "tests/app/editors/editor_test.h"

namespace test {
namespace {

using korveld::ReadIndividual;
using marrowfen::CExpandPlaceDlg;
using marrowfen::FormatDate;
using platform::Answer;

using IndividualDlgTest = EditorTest;

// A visitor that changes nothing. Saving through the dialog, rather than only adding a sample
// record, makes the person the source for Ditto Last.
void Save(QDialog&) {
    Press("Return");
}

TEST_F(IndividualDlgTest, StoresEverythingTypedFromTheKeyboard) {
    // Has to be set before the dialog opens: without it the ordinance fields are hidden, and the
    // tabs below would land elsewhere.
    workspace.options.ShowVesk = true;
    const int32_t rin = EditIndividual({}, [](QDialog& dialog) {
        Type("Müller\tAnn\tBeth\tCleo\t");
        EXPECT_EQ(FocusName(), "unknownRadio");
        // A new person starts as unknown, so the tab from the given names lands on that button.
        // Left then moves the choice to female, which the stored 'F' confirms.
        Press("Left Tab");
        // Each tab is one field: title, ID, birth date and place, two tabs past the empty
        // christening, the death date, one past the death place, then the burial.
        Type(
            "Dr\tA-17\t15 march 1850\tNewcastle upon Tyne,,Kent\t\t\tinfant\t\tabt "
            "1851/2\tHythe\t");
        EXPECT_EQ(TextOf(dialog, "birthDateEdit"), "15 Mar 1850");
        // A place part holds 16 characters, so "Newcastle upon Tyne" ends at its T. The empty
        // second part keeps its comma, or Kent would move up from third to second.
        EXPECT_EQ(TextOf(dialog, "birthPlaceEdit"), "Newcastle upon T, , Kent");
        // The temple field keeps five letters in capitals, so this becomes ABCDE. The last tab
        // passes over the empty endowment date.
        Type("sub\tabcdefg\t\t");
        Press("Down Tab");
        Type("bic\n");
    });

    // Opens the database anew, so that the comparisons below rest on what was written and not on
    // what the dialog still held.
    Reopen();
    const IndivRecord ann = ReadIndividual(rin).value();
    // The surname was typed as UTF-8 and is compared as stored, with ü as the single Windows-1252
    // byte FC.
    EXPECT_EQ((Texts{ann.surname, ann.given[0], ann.given[1], ann.given[2], ann.title, ann.id}),
              (Texts{"M\xFCller", "Ann", "Beth", "Cleo", "Dr", "A-17"}));
    EXPECT_EQ(ann.sex, 'F');
    EXPECT_EQ(
        (Texts{FormatDate(ann.birth.date), ann.birth.place[0], ann.birth.place[1],
               ann.birth.place[2], FormatDate(ann.death.date), FormatDate(ann.burial.date),
               ann.burial.place[0]}),
        (Texts{"15 Mar 1850", "Newcastle upon T", "", "Kent", "Infant", "Abt 1851/1852", "Hythe"}));
    EXPECT_EQ((Texts{FormatDate(ann.baptism.date), ann.baptism.temple, ann.endowment.temple,
                     FormatDate(ann.sealingToParents.date)}),
              (Texts{"Submitted", "ABCDE", "ACCRA", "BIC"}));
    // Saving also makes this person the source for Ditto Last.
    EXPECT_EQ(workspace.DittoRin(marrowfen::DITTO_INDIV), rin);
    EXPECT_EQ(host.TakeTexts(), Texts{});
    EXPECT_EQ(CheckDatabase(), Texts{});
}

TEST_F(IndividualDlgTest, SavingUnchangedKeepsEvenWhatCouldNotBeTyped) {
    IndivRecord odd = sample::Person("Ann", "Reed", ' ');
    // 31 February is no real date, and each of the four place parts fills its 16 characters to the
    // last. Passing through the field must neither correct the one nor shorten the other.
    odd.birth =
        sample::Event(sample::Date(1850, 2, 31),
                      "Abcdefghijklmnop, Bcdefghijklmnopq, Cdefghijklmnopqr, Defghijklmnopqrs");
    odd.death.date = sample::Date(1900, 0, 3);
    // A comma inside one part. Typed into the place field, it would split the text into two parts.
    platform::SetField(odd.death.place[0], "York, North");
    odd.baptism.date = sample::Date(1901);
    platform::SetField(odd.baptism.temple, "OS");
    platform::SetField(odd.endowment.temple, "Longer Name");
    const int32_t rin = sample::AddPerson(odd);
    // The whole file is compared byte by byte, so a change in a field that the test does not name
    // would show too.
    const std::string before = ReadFile(DatabaseFile("indiv2.dat"));

    for (const bool showVesk : {false, true}) {
        workspace.options.ShowVesk = showVesk;
        EXPECT_TRUE(EditIndividual({.rin = rin}, [&](QDialog& dialog) {
            EXPECT_EQ(Child(dialog, "veskGroup").isVisible(), showVesk);
            // The combo is filled even while its group is hidden. If it were not, saving with the
            // group hidden could wipe the stored temple.
            EXPECT_EQ(TextOf(dialog, "baptismTempleCombo"), "OS");
            while (FocusName() != "saveButton" && host.messages.empty()) Press("Tab");
            // By now the focus has left every field on the way to the button, so their checks have
            // run. The loop also stops at a message, as it might otherwise tab without end.
            Press("Return");
        }));
        EXPECT_EQ(ReadFile(DatabaseFile("indiv2.dat")), before);
    }
}

TEST_F(IndividualDlgTest, AnInvalidDateHoldsTheFocusButNeverBlocksCancel) {
    const int32_t rin = sample::AddPerson("Ann", "Reed", 'F');
    EXPECT_FALSE(EditIndividual({.rin = rin}, [&](QDialog& dialog) {
        // The word is accepted as a death date in the first test, but not as a birth date.
        Fill(Child(dialog, "birthDateEdit"), "infant");
        // Leaving, saving and copying from above must each give exactly one message and leave the
        // focus where it was.
        for (const char* key : {"Tab", "Return", "F9"}) {
            Press(key);
            EXPECT_EQ(host.TakeTexts(), Texts{"infant\nInvalid date."}) << key;
            EXPECT_EQ(FocusName(), "birthDateEdit") << key;
        }
        {
            // Another window takes the activation and gives it back. That is not leaving the
            // field, so no message may come of it.
            QLineEdit otherWindow;
            Show(otherWindow);
            otherWindow.hide();
        }
        // Lets waiting events run first, so that a late message would still be caught by the last
        // check.
        Settle();
        // The click moves the focus off the invalid date, yet must close the dialog without a
        // message.
        Click(Button(dialog, "Cancel"));
    }));
    EXPECT_EQ(host.TakeTexts(), Texts{});
}

TEST_F(IndividualDlgTest, NamesAreHeldAgainstTheNamesFile) {
    // Only the capitals differ from the name typed below, so no question is asked about it.
    const int32_t other = sample::AddPerson("Ann", "MCLEOD", 'F');
    workspace.options.VerifyNew = true;
    const std::string question =
        "\n\nThis name does not exist in the names file. Would you like to add it?";
    EditIndividual({}, [&](QDialog& dialog) {
        // Used up in order. No keeps the focus on the given name, the next Tab asks about Ian
        // again and gets Yes, and the last Yes is for Skye.
        host.answers = {Answer::No, Answer::Yes, Answer::Yes};
        Type("McLeod\tIan\t");
        EXPECT_EQ(FocusName(), "given1Edit");
        Press("Tab");
        Fill(Child(dialog, "idEdit"), "X1");
        // Ian was added a moment ago as a given name and is not asked about again as a place:
        // names and places share one file.
        Fill(Child(dialog, "birthPlaceEdit"), "Ian, Skye\n");
    });
    EXPECT_EQ(host.TakeTexts(), (Texts{"Ian" + question, "Ian" + question, "Skye" + question}));
    // The other person now reads "McLeod" as well, since both records refer to one entry and the
    // latest spelling replaces the older.
    EXPECT_STREQ(ReadIndividual(other)->surname, "McLeod");
}

TEST_F(IndividualDlgTest, SaveNeedsANameAndMayNeedASex) {
    EXPECT_TRUE(EditIndividual({.sexRequired = true}, [](QDialog& dialog) {
        // A blank does not count as a name, so this gives the first message.
        Type(" \n");
        // A title alone is enough of a name: the save gets past that check and stops at the
        // missing sex.
        Fill(Child(dialog, "titleEdit"), "Widow\n");
        Click(Button(dialog, "F"));
        Press("Return");
    }));
    EXPECT_EQ(host.TakeTexts(),
              (Texts{"You must enter a least one name", "Individual must be Male or Female"}));
}

// Qt would type the letter of an Alt key that chooses nothing into the field with the focus.
TEST_F(IndividualDlgTest, AnAltLetterChoosesAControlOrDoesNothing) {
    workspace.options.ShowVesk = true;
    EditIndividual({}, [](QDialog& dialog) {
        Type("Lund");
        // None of these letters belongs to a control, so both the text and the focus have to stay.
        Press("Alt+Q Alt+Z Alt+Shift+Q");
        EXPECT_EQ(TextOf(dialog, "surnameEdit"), "Lund");
        EXPECT_EQ(FocusName(), "surnameEdit");
        Press("Alt+G");
        EXPECT_EQ(FocusName(), "given1Edit");
        // An editable combo has a text field of its own inside, which has to ignore such keys as
        // well.
        Fill(Child(dialog, "baptismTempleCombo"), "ABC");
        Press("Alt+Q");
        EXPECT_EQ(TextOf(dialog, "baptismTempleCombo"), "ABC");
        Press("Esc");
    });
    // A spouse's sex is set by the marriage.
    EditIndividual({.sex = 'F', .sexLocked = true}, [](QDialog& dialog) {
        Fill(Child(dialog, "given1Edit"), "Maria");
        // The keys of the three sex buttons. With the sex locked they must neither change the
        // choice nor reach the text.
        Press("Alt+F Alt+M Alt+U");
        EXPECT_EQ(TextOf(dialog, "given1Edit"), "Maria");
        EXPECT_EQ(FocusName(), "given1Edit");
        EXPECT_TRUE(Child<QAbstractButton>(dialog, "femaleRadio").isChecked());
        Press("Esc");
    });
    EXPECT_EQ(host.TakeTexts(), Texts{});
}

TEST_F(IndividualDlgTest, TheRoleDecidesTheSexOfSomebodyMarried) {
    IndivRecord husband = sample::Person("Sam", "Reed", 'M');
    // The RIN is put into the local copy so that Update below rewrites this record.
    husband.rin = sample::AddPerson(husband);
    const int32_t mrin = sample::AddMarriage(husband.rin, sample::AddPerson("Ann", "Hill", 'F'));
    // An unknown sex can be stored as a blank or as a zero byte, and both have to be put right.
    for (const char unknown : {' ', '\0'}) {
        husband.sex = unknown;
        sample::Update(husband);
        EditIndividual({.rin = husband.rin}, [](QDialog& dialog) {
            EXPECT_FALSE(Button(dialog, "F").isEnabled());
            Press("Return");
        });
        // Nobody chose a sex in the dialog: the M comes from his place as husband in the marriage.
        EXPECT_EQ(DLLGETSEX(husband.rin), 'M');
        EXPECT_EQ(korveld::MarriagesOf(husband.rin), std::vector{mrin});
    }
}

TEST_F(IndividualDlgTest, ARefusedSaveKeepsTheFormAndLeavesNoRecord) {
    const int32_t rin = EditIndividual({}, [&](QDialog& dialog) {
        Type("Reed");
        // The names file fails a single time, so the first Return is refused and the second can
        // succeed with the same form.
        machine.FailAfter(0, SimulatedMachine::Fault::Once, "name2.dat");
        Press("Return");
        // True only if the fault was met. Otherwise the test would pass without having tried a
        // failure.
        EXPECT_TRUE(machine.StopFailing());
        EXPECT_EQ(host.TakeTexts().size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
        // The name could not be stored, so the individual must not be left behind without it.
        EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
        Press("Return");
    });
    EXPECT_STREQ(ReadIndividual(rin).value().surname, "Reed");
    // Two attempts, but one record in all: the refused one has not used up a number.
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_INDIV), 1);
    EXPECT_EQ(CheckDatabase(), Texts{});
}

TEST_F(IndividualDlgTest, AFullNamesFileLeavesNoEmptyRecordEither) {
    // Fills the names file up to its last number as a single group of changes. A name that cannot
    // be stored ends the filling and fails the test at once.
    ASSERT_TRUE(korveld::ChangeTogether([] {
        // With its default seed the generator gives the same names on every run.
        std::minstd_rand random;
        while (DLLGETMAXRECORDCOUNT(STORE_NAMES) < MAX_RECORD_NUMBER) {
            if (!DLLSETNAME(std::to_string(random()).c_str(), 0)) return false;
        }
        return true;
    }));
    // Reed is not among the numbers stored above, so it needs an entry for which there is no room.
    // The dialog stays open after the refusal and has to be closed with Esc.
    EXPECT_FALSE(EditIndividual({}, [](QDialog&) {
        Type("Reed\n");
        Press("Esc");
    }));
    EXPECT_EQ(host.TakeTexts().size(), 1u);
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
    // A refused save must not become the source for Ditto Last either.
    EXPECT_EQ(workspace.DittoRin(marrowfen::DITTO_INDIV), 0);
}

TEST_F(IndividualDlgTest, SearchForExistingEditsThatRecordInsteadOfAdding) {
    const int32_t ann = sample::AddPerson("Ann", "Hill", ' ');
    // The answers of the search in order: 0 for nothing chosen, then Ann. There are just enough
    // for two clicks, and a third would read from an empty queue.
    std::deque<int32_t> picks = {0, ann};
    const auto search = [&](QWidget*) {
        const int32_t pick = picks.front();
        picks.pop_front();
        return pick;
    };
    const int32_t rin =
        EditIndividual({.surname = "Reed", .sex = 'F', .sexLocked = true, .searchExisting = search},
                       [](QDialog& dialog) {
                           // After the 0 the form keeps the surname it was opened with. After
                           // Ann's RIN it shows her record.
                           for (const char* surname : {"Reed", "Hill"}) {
                               Click(Child(dialog, "searchButton"));
                               EXPECT_EQ(TextOf(dialog, "surnameEdit"), surname);
                           }
                           Press("Return");
                       });
    EXPECT_EQ(rin, ann);
    // Ann was stored without a sex. The locked one of the request also applies to a person found
    // by the search.
    EXPECT_EQ(DLLGETSEX(ann), 'F');
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 1);
}

TEST_F(IndividualDlgTest, DittoKeysCopyFromTheRightPerson) {
    const auto add = [](const char* name, char sex) { return sample::AddPerson("A", name, sex); };
    const int32_t older = add("Older", 'F');
    const int32_t self = add("Self", 'M');
    const int32_t child = add("Child", 'M');
    sample::AddMarriage(add("Father", 'M'), add("Mother", 'F'), {older, self});
    sample::AddMarriage(self, 0, {child});
    const int32_t last = add("Last", 'F');

    // For a new person the father and mother keys go to the parents of the primary. The last child
    // counts as the older sibling only if the new person is a child too.
    const marrowfen::FamilyContext asChild{.primary = self, .lastChild = child, .isChild = true};
    const marrowfen::FamilyContext asSpouse{.primary = self, .lastChild = child};
    const char* const kKeys[] = {"F8", "Ctrl+D", "Shift+F8", "Ctrl+F8", "Alt+F8", "F7"};
    // Each list of surnames runs parallel to kKeys, and an empty one means that the key finds
    // nobody. In the first case F7 copies nothing, because the request names no primary.
    const std::pair<marrowfen::IndividualRequest, Texts> kCases[] = {
        {{.rin = self}, {"Last", "Last", "Father", "Mother", "Older", ""}},
        {{}, {"Last", "Last", "", "", "", ""}},
        {{.family = asChild}, {"Last", "Last", "Father", "Mother", "Child", "Self"}},
        {{.family = asSpouse}, {"Last", "Last", "Father", "Mother", "", "Self"}},
    };
    for (const auto& [request, expected] : kCases) {
        workspace.SetDittoRin(marrowfen::DITTO_INDIV, last);
        Texts copied;
        EditIndividual(request, [&](QDialog& dialog) {
            for (const char* key : kKeys) {
                // Emptied before each key, so that the surname from the key before cannot pass for
                // a new copy.
                Fill(Child(dialog, "surnameEdit"), "");
                Press(key);
                copied.push_back(TextOf(dialog, "surnameEdit"));
                // The focus moves on only if something was copied.
                EXPECT_EQ(FocusName(), copied.back().empty() ? "surnameEdit" : "given1Edit");
            }
            Press("Esc");
        });
        EXPECT_EQ(copied, expected);
    }
}

TEST_F(IndividualDlgTest, ATempleCodeIsTakenAsItStandsInItsRow) {
    marrowfen::TempleCombo combo;
    struct Case {
        const char* shown;
        const char* row;
        const char* code;
    };
    // With or without its padding a known code finds its row and comes back with five characters.
    // "OS" must not be taken for the start of OSLO, and stays as it is.
    for (const Case c : {Case{"OSLO ", "OSLO - Oslo, Norway", "OSLO "},
                         {"OSLO", "OSLO - Oslo, Norway", "OSLO "},
                         {"ACCRA", "ACCRA - Accra, Ghana", "ACCRA"},
                         {"OS", "OS", "OS"}}) {
        combo.Show(c.shown);
        EXPECT_EQ(combo.currentText(), c.row) << c.shown;
        EXPECT_EQ(combo.Code(), c.code) << c.shown;
    }
    // Typed text is put into capitals, but gets no padding here.
    combo.setEditText("riga");
    EXPECT_EQ(combo.Code(), "RIGA");
}

TEST_F(IndividualDlgTest, DittoFillsEachFactAndPassesOverEmptyEvents) {
    workspace.options.ShowVesk = true;
    IndivRecord last = sample::Person("Ann Beth", "Reed", 'F');
    last.birth = sample::Event(sample::Date(1850), "Dover, Kent");
    last.sealingToParents.date = sample::Date(1990);
    platform::SetField(last.sealingToParents.temple, "OSLO");
    EditIndividual({.rin = sample::AddPerson(last)}, Save);

    const int32_t rin = EditIndividual({}, [](QDialog& dialog) {
        // The person copied from has no death, so this date has to survive the copying.
        Fill(Child(dialog, "deathDateEdit"), "1900");
        Child(dialog, "surnameEdit").setFocus();
        // One press for each field: surname, three given names, sex, title and ID are 7, four
        // events of two fields make 15, three ordinances of two make 21.
        for (int field = 0; field < 21; ++field) Press("F8");
        EXPECT_EQ(TextOf(dialog, "sealingTempleCombo"), "OSLO - Oslo, Norway");
        EXPECT_EQ(FocusName(), "saveButton");
        Press("Return");
    });
    const IndivRecord copy = ReadIndividual(rin).value();
    EXPECT_EQ((Texts{copy.given[1], FormatDate(copy.birth.date), copy.birth.place[1],
                     FormatDate(copy.death.date), FormatDate(copy.sealingToParents.date),
                     copy.sealingToParents.temple}),
              (Texts{"Beth", "1850", "Kent", "1900", "1990", "OSLO"}));
    // The copying passes the sex buttons but does not take the sex over.
    EXPECT_NE(copy.sex, 'F');
}

TEST_F(IndividualDlgTest, DittoDownTakesTheNearestFilledFieldAbove) {
    workspace.options.ShowVesk = true;
    EditIndividual({}, [&](QDialog& dialog) {
        // Fills the birth date and place and the christening place, leaves the christening date
        // and the death empty, and ends on the burial date.
        Fill(Child(dialog, "birthDateEdit"), "1850\tDover\t\tHythe\t\t\t");
        // The date is fetched past two empty ones from the birth. The place stops at Hythe, which
        // is nearer than Dover.
        Press("F9 F9");
        EXPECT_EQ(TextOf(dialog, "burialDateEdit"), "1850");
        EXPECT_EQ(TextOf(dialog, "burialPlaceEdit"), "Hythe");

        Type("child\triga\t");
        Press("F9");
        EXPECT_EQ(TextOf(dialog, "endowmentTempleCombo"), "RIGA - Riga, Latvia");
        EXPECT_EQ(FocusName(), "sealingDateEdit");
        // Brings "Child" down to the sealing date, which does not accept it. A copied date is
        // checked like a typed one.
        Press("F9");
        EXPECT_EQ(host.TakeTexts(), Texts{"Child\nInvalid date."});
        Press("Esc");
    });
}

TEST_F(IndividualDlgTest, ExpandPlaceEditsThePartsOfTheCurrentPlace) {
    IndivRecord last = sample::Person("Ann", "Reed", 'F');
    last.death = sample::Event(sample::Date(), "Ash, Eastry, Kent");
    workspace.SetDittoRin(marrowfen::DITTO_INDIV, sample::AddPerson(last));
    EditIndividual({}, [](QDialog& dialog) {
        // The dialog opens with the focus on the surname, and the button works only for a place.
        EXPECT_FALSE(Button(dialog, "Expand Place").isEnabled());
        Fill(Child(dialog, "deathPlaceEdit"), "Dover,, Wrong");
        // The click opens a second modal dialog and does not return until that closes, so its keys
        // have to come from the second function.
        Drive([&] { Click(Button(dialog, "Expand Place")); },
              [](CExpandPlaceDlg& parts) {
                  EXPECT_EQ(parts.windowTitle(), "Death Place");
                  // The first three keys leave Dover and the empty second part as they were. F8
                  // then replaces Wrong with Kent, the third part of the last person's death
                  // place, and moves on to the fourth part for England.
                  Press("F9 Shift+F8 F9 F8");
                  Type("England\n");
              });
        EXPECT_EQ(TextOf(dialog, "deathPlaceEdit"), "Dover, , Kent, England");
        EXPECT_EQ(FocusName(), "deathPlaceEdit");
        Press("Esc");
    });
}

TEST_F(IndividualDlgTest, TheEditMenuActsOnTheCurrentField) {
    EditIndividual({}, [](QDialog& dialog) {
        Type("Reed");
        // T and P are the letters marked in kCutItem and kPasteItem, so the surname is cut and
        // then pasted into the next field.
        Press("Ctrl+A Alt+E T Tab Alt+E P");
        EXPECT_EQ(TextOf(dialog, "surnameEdit"), "");
        EXPECT_EQ(TextOf(dialog, "given1Edit"), "Reed");
        // Cut, Copy and Delete are missing because nothing is selected after pasting, and the
        // other ditto items because there is nobody to copy from.
        EXPECT_EQ(EnabledItems(dialog), (Texts{"Undo", "Paste", "Ditto Down"}));
        Click(Button(dialog, "M"));
        // A radio button holds no text, so the items for editing text are switched off as well.
        EXPECT_EQ(EnabledItems(dialog), Texts{"Ditto Down"});
        Press("Esc");
    });
}

}  // namespace
}  // namespace test
