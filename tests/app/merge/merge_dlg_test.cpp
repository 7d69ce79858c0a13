/*
 * Works the merge dialog as a user would, with keys, clicks and searches, and checks both what it
 * shows and what it leaves in the database. InDialog opens the dialog, runs the steps of a test
 * and closes it again. Push, Search, Shown and Ticked act on that open dialog and can be used only
 * within those steps. Messages are collected in host, which also gives the prepared answers, and
 * the database is mostly examined once the dialog has closed.
 */
#include "app/merge/merge_dlg.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "app/editors/individual_dlg.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace marrowfen;
using korveld::MarriagesOf;
using korveld::ReadIndividual;
using sample::AddMarriage;
using sample::AddPerson;
using Numbers = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class MergeDlgTest : public DatabaseTest {
protected:
    MergeDlgTest() { workspace.DatabaseOpened(directory); }
    // Runs after each test, so a merge that damages the database fails even a test that looks only
    // at the screen.
    void TearDown() override { EXPECT_EQ(CheckDatabase(), Texts{}); }

    // Takes the steps in the open dialog, past its warning. Whether it merged anything.
    bool InDialog(const std::function<void()>& steps) {
        // The dialog lives on the stack of this call, so `dialog` must not be used once InDialog
        // has returned. It is set before RunDialog because the steps run inside that call.
        CMergeDlg merge(workspace, 1, nullptr);
        dialog = &merge;
        RunDialog(merge, [&](QDialog&) {
            Settle();
            EXPECT_EQ(host.messages.at(0).title, "WARNING!");
            // Clears the opening warning, so that the steps find only the messages they cause
            // themselves, beginning at index 0.
            host.TakeTexts();
            steps();
            Press("Esc");
        });
        return merge.Merged();
    }

    void Push(const char* button) { Click(Child(*dialog, button)); }

    void Search(const char* button, int32_t rin) {
        // The push opens a second dialog, so the number has to be entered by a callback that runs
        // while that dialog is open. The line break at the end acts as Return and confirms it.
        Drive([&] { Push(button); },
              [rin](CFindRecordDlg& find) {
                  Fill(Child(find, "numberEdit"), QString("%1\n").arg(rin));
              });
    }

    // The RINs in the two captions.
    MatchPair Shown() const {
        // A caption carries its RIN after " - ". Without one, toInt gives 0, so an empty side
        // reads as 0, just as in a MatchPair without a duplicate.
        const auto rinIn = [this](const char* group) {
            return QString::fromStdString(TextOf(*dialog, group)).section(" - ", 1).toInt();
        };
        return {rinIn("primaryGroup"), rinIn("duplicateGroup")};
    }

    Texts Ticked() const {
        Texts texts;
        // The boxes come in the order of the widget tree, and the expected lists follow that
        // order.
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->isChecked()) texts.push_back(box->text().toStdString());
        }
        return texts;
    }

    Workspace workspace;
    CMergeDlg* dialog = nullptr;
};

TEST_F(MergeDlgTest, MergesTheTickedFactsAndFillsHiddenGaps) {
    IndivRecord first = sample::Person("John", "Reed", 'M');
    first.birth = sample::Event(sample::Date(1850));
    // Each has a baptism date but only the second has a temple, which tests a gap and a conflict
    // within one event.
    first.baptism.date = sample::Date(1990);
    IndivRecord second = sample::Person("Jon", "Read", 'M');
    second.birth = sample::Event(sample::Date(1851), "Dover");
    second.death = sample::Event(sample::Date(1900), "Hythe");
    second.baptism = {sample::Date(1991), "OSLO", 'B'};
    platform::SetField(second.id, "R7");
    const int32_t primary = AddPerson(first);
    const int32_t duplicate = AddPerson(second);
    const int32_t parents = AddMarriage(AddPerson("Sam", "Read", 'M'), 0, {duplicate});
    const int32_t marriage = AddMarriage(duplicate, 0);
    sample::SetNotes(duplicate, "A sailor");

    EXPECT_TRUE(InDialog([&] {
        // Nothing can be merged until a pair is on show, and Return brings up the first one.
        EXPECT_FALSE(Button(*dialog, "Merge").isEnabled());
        Press("Return");
        // Ticked from the start are the facts that the primary lacks. The date 1851 is not among
        // them because John has 1850 already.
        EXPECT_EQ(Ticked(), (Texts{"Dover", "1900", "Hythe", "R7", "Sam READ-3"}));
        Push("switchButton");
        // With the sides exchanged, John is the duplicate and has nothing that the other lacks.
        // Switching back restores the first state for the clicks that follow.
        EXPECT_EQ(Ticked(), Texts{});
        Push("switchButton");
        // The first click ticks a date that will replace John's 1850, and the second unticks a
        // place that would have filled a gap.
        Click(Button(*dialog, "1851"));
        Click(Button(*dialog, "Hythe"));
        Push("mergeButton");
        // The merged duplicate is gone, so its side is empty while the primary stays.
        EXPECT_EQ(Shown(), (MatchPair{primary, 0}));
        Press("Return");
        EXPECT_EQ(host.TakeTexts(), Texts{"No More Next Matches"});
    }));

    const IndivRecord merged = ReadIndividual(primary).value();
    // Hythe was unticked, so the place of death stays empty even though the date comes across. The
    // temple OSLO had no ticked box and is still copied, because the primary had none, while the
    // primary's own date of 1990 is kept.
    EXPECT_EQ((Texts{merged.given[0], FormatDate(merged.birth.date), merged.birth.place[0],
                     FormatDate(merged.death.date), merged.death.place[0], merged.id,
                     FormatDate(merged.baptism.date), merged.baptism.temple}),
              (Texts{"John", "1851", "Dover", "1900", "", "R7", "1990", "OSLO"}));
    // The ticked "Sam READ-3" brings the link to the parents. The marriage and the notes move
    // without a box of their own among those ticked.
    EXPECT_EQ(merged.parentsMrin, parents);
    EXPECT_EQ(MarriagesOf(primary), Numbers{marriage});
    EXPECT_EQ(korveld::NotesOf(primary), "A sailor");
    EXPECT_FALSE(ReadIndividual(duplicate));
}

// What a reader of the screen hears for each control that Tab reaches, from the first.
Texts TabOrder(const QWidget& dialog) {
    Texts names;
    // The caller must have set the focus inside the dialog, since the walk starts there and ends
    // when it comes round again. The limit of 60 stops a Tab order that never returns to the
    // start.
    const QWidget* first = QApplication::focusWidget();
    do {
        const QWidget* focus = QApplication::focusWidget();
        // A control without an object name is listed under its accessible name, so a field lacking
        // both would show up as an empty string.
        names.push_back(
            (focus->objectName().isEmpty() ? focus->accessibleName() : focus->objectName())
                .toStdString());
        Press("Tab");
    } while (QApplication::focusWidget() != first && names.size() < 60 && dialog.isVisible());
    return names;
}

TEST_F(MergeDlgTest, TabGoesInTheOrderOfReadingAndEachFieldHasItsOwnName) {
    // Brings the baptism, endowment and sealing fields into the dialog, which the expected list
    // includes.
    workspace.options.ShowVesk = true;
    IndivRecord person = sample::Person("Ann", "Reed", 'F');
    person.birth = sample::Event(sample::Date(1850), "Dover");
    person.burial = sample::Event(sample::Date(1900), "Hythe");
    // The same person twice makes a match, which Return then puts on show.
    AddPerson(person);
    AddPerson(person);
    InDialog([&] {
        Press("Return");
        // Fixes the starting point, so that the list does not depend on where Return left the
        // focus.
        Child(*dialog, "primarySearchButton").setFocus();
        EXPECT_EQ(TabOrder(*dialog), (Texts{"primarySearchButton",
                                            "primaryEditButton",
                                            "nextMatchButton",
                                            "previousMatchButton",
                                            "Name",
                                            "Birth date",
                                            "Birth place",
                                            "Christening date",
                                            "Christening place",
                                            "Death date",
                                            "Death place",
                                            "Burial date",
                                            "Burial place",
                                            "ID",
                                            "Sex",
                                            "Baptism date",
                                            "Baptism temple",
                                            "Endowment date",
                                            "Endowment temple",
                                            "Sealing to parents date",
                                            "Sealing to parents temple",
                                            "Father",
                                            "duplicateSearchButton",
                                            "duplicateEditButton",
                                            "selectAllButton",
                                            "clearAllButton",
                                            "nextDuplicateButton",
                                            "previousDuplicateButton",
                                            "mergeButton",
                                            "optionsButton",
                                            "pageButton",
                                            "switchButton",
                                            "autoMergeButton",
                                            "closeButton",
                                            "helpButton"}));
        // The two rows of "B:" are told apart by what they say of themselves.
        Texts headings;
        for (const QLabel* label : Child(*dialog, "duplicatePanel").findChildren<QLabel*>()) {
            if (label->text() == "B:")
                headings.push_back(label->buddy()->accessibleName().toStdString());
        }
        EXPECT_EQ(headings, (Texts{"Birth date", "Burial date"}));
    });
}

TEST_F(MergeDlgTest, OnlyTheSelectedMarriagesMove) {
    // The duplicate's notes must then stay out of the primary, although the duplicate itself is
    // merged.
    workspace.options.MrgNotes = false;
    const int32_t primary = AddPerson("John", "Reed", 'M');
    const int32_t duplicate = AddPerson("Jack", "Cole", 'M');
    const int32_t wife = AddPerson("Ann", "Hill", 'F');
    const int32_t left = AddMarriage(duplicate, wife, {}, sample::Event(sample::Date(1870), "Ash"));
    const int32_t moved = AddMarriage(duplicate, 0);
    sample::SetNotes(duplicate, "Not wanted");

    InDialog([&] {
        Search("primarySearchButton", primary);
        // Nobody can be merged with themselves, so the same RIN on both sides is refused with a
        // message.
        Search("duplicateSearchButton", primary);
        EXPECT_EQ(host.messages.at(0).title, "Invalid Merge RIN");
        // Ann can be looked up as the duplicate of a man, but Merge stays disabled for such a
        // pair.
        Search("duplicateSearchButton", wife);
        EXPECT_FALSE(Button(*dialog, "Merge").isEnabled());
        Search("duplicateSearchButton", duplicate);

        // Takes away all ticks first, so that the row clicked below is the only thing chosen.
        Push("clearAllButton");
        Click(Button(*dialog, "Marriages"));
        auto& list = Child<QAbstractItemView>(*dialog, "duplicateMarriageList");
        // Columns are separated by tabs: MRIN, spouse, year and place. The second marriage has no
        // spouse or event, so all but its number is empty.
        EXPECT_EQ(RowsOf(list), (Texts{"1\tAnn HILL-3\t1870\tAsh", "2\t\t\t"}));
        // The bottom row serves both pages.
        for (const char* button :
             {"mergeButton", "optionsButton", "switchButton", "autoMergeButton"}) {
            EXPECT_TRUE(Child(*dialog, button).isEnabled()) << button;
        }
        // Rows count from 0, so this picks the second marriage, `moved`.
        ClickRow(list, 1);
        Push("mergeButton");
    });
    EXPECT_EQ(MarriagesOf(primary), Numbers{moved});
    // The marriage left behind keeps its wife but loses its husband, since the merged duplicate no
    // longer exists.
    EXPECT_EQ(korveld::CoupleOf(left).husband, 0);
    EXPECT_EQ(korveld::NotesOf(primary), "");
}

TEST_F(MergeDlgTest, SteppingSurvivesARebuildOfTheIndex) {
    // Makes groups of RINs 1 and 2, 3 to 5, and 6 and 7, all of the same given name and year, so
    // that each group is a set of duplicates.
    for (const char* surname : {"Cole", "Cole", "Reed", "Reed", "Reed", "Ward", "Ward"}) {
        AddPerson("John", surname, 'M', 1850);
    }
    InDialog([&] {
        Push("nextMatchButton");
        Push("nextMatchButton");
        EXPECT_EQ(Shown(), (MatchPair{3, 4}));
        // The new name moves the duplicate to the front of the index, and the others up.
        Drive([&] { Push("duplicateEditButton"); }, [](CIndividualDlg&) { Type("Abel\n"); });
        Push("mergeButton");
        // Person 4 has just been merged into 3, and the search must go on to 5 although 4 changed
        // its place in the index and then vanished.
        Push("nextDuplicateButton");
        EXPECT_EQ(Shown(), (MatchPair{3, 5}));

        // Taken after the rename, which does cause a rebuild, so that only the merge and the steps
        // below are measured.
        const size_t builds = host.progress.size();
        Push("mergeButton");
        Push("nextMatchButton");
        EXPECT_EQ(Shown(), (MatchPair{6, 7}));
        Push("previousMatchButton");
        // Going back from 6, person 3 is passed over because 4 and 5 have been merged into it. The
        // next pair is 2 with the one before it, 1.
        EXPECT_EQ(Shown(), (MatchPair{2, 1}));
        EXPECT_EQ(host.progress.size(), builds) << "A merge should leave the index valid";
    });
}

TEST_F(MergeDlgTest, ARefusedMergeLeavesThePairOnShow) {
    // Braces guarantee evaluation from left to right, so the primary is the person added first.
    const MatchPair pair{AddPerson("John", "Reed", 'M', 1850),
                         AddPerson("John", "Reed", 'M', 1850)};
    InDialog([&] {
        Push("nextMatchButton");
        // Only the first write to this one file fails. The merge is refused with a single message,
        // and the pair stays on show.
        machine.FailAfter(0, SimulatedMachine::Fault::Once, "indiv2.dat");
        Push("mergeButton");
        EXPECT_EQ(host.TakeTexts().size(), 1u);
        EXPECT_EQ(Shown(), pair);
        // Both steps start from the pair still on show. Nobody comes before its primary, and the
        // primary has no other duplicate.
        Push("previousMatchButton");
        Push("nextDuplicateButton");
        EXPECT_EQ(host.TakeTexts(), (Texts{"No More Prior Matches", "No More Next Duplicates"}));
    });
}

TEST_F(MergeDlgTest, AutoMergeAsksFirstAndEmptiesASideThatIsGone) {
    IndivRecord person = sample::Person("John", "Reed", 'M');
    platform::SetField(person.id, "R7");
    const MatchPair pair{.primary = AddPerson(person), .duplicate = AddPerson(person)};
    EXPECT_TRUE(InDialog([&] {
        // The sides are deliberately crossed: the person who will be merged away stands on the
        // primary side.
        Search("primarySearchButton", pair.duplicate);
        Search("duplicateSearchButton", pair.primary);
        // Cancel must leave both people in place, and Ok then lets the same button go ahead.
        host.answers = {platform::Answer::Cancel, platform::Answer::Ok};
        Push("autoMergeButton");
        EXPECT_TRUE(ReadIndividual(pair.duplicate));
        Push("autoMergeButton");
        EXPECT_EQ(host.TakeTexts().back(), "1 duplicate individuals were merged");
        // The automatic merge keeps the person with the lower RIN, so it is the primary side that
        // becomes empty, and the other side stays as it was.
        EXPECT_EQ(Shown(), (MatchPair{0, pair.primary}));
    }));
}

}  // namespace
}  // namespace test
