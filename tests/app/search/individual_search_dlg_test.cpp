/*
 * Drives the list from which a person is picked, in order of number or of name, and checks that
 * the lines on view, the highlighted person, the typed text and the details panel stay in step.
 * The list shows a window onto the records, and the selection may lie outside it, so tests look at
 * both. People and options have to be in place before Open() builds the dialog, and Rows() then
 * reads what is on view. The later tests edit and delete people from within the list.
 */
#include "app/search/individual_search_dlg.h"

#include <gmock/gmock.h>

#include <QScrollBar>

#include "app/editors/individual_dlg.h"
#include "app/model/workspace.h"
#include "app/search/browse_list.h"
#include "corestore/korveld/indexes.h"
#include "corestore/shared/change_group.h"
#include "corestore/shared/queries.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using namespace test;
using platform::Answer;
using sample::AddPerson;
using testing::ElementsAre;
using testing::IsEmpty;

class BrowseTest : public DatabaseTest {
protected:
    BrowseTest() { workspace.DatabaseOpened(directory); }

    static void AddNamesakes(int count) {
        ASSERT_TRUE(korveld::ChangeTogether([count] {
            for (int i = 0; i < count; ++i) AddPerson("John", "Reed", 'M');
            return true;
        }));
    }

    void Open(FindRequest request = {}) {
        dialog = std::make_unique<CIndividualSearchDlg>(workspace, request, nullptr);
        Show(*dialog);
    }

    BrowseList& List() const { return Child<BrowseList>(*dialog, "list"); }
    std::vector<std::string> Rows() const { return RowsOf(List().View()); }
    // Works because a row starts with the number and stoi stops at the tab behind it.
    int TopNumber() const { return std::stoi(Rows().front()); }
    void TypeAhead(const QString& text) { Fill(Child(*dialog, "typeAheadEdit"), text); }

    Workspace workspace;
    std::unique_ptr<CIndividualSearchDlg> dialog;
};

TEST_F(BrowseTest, KeysMoveTheWindowAndTheSelection) {
    AddNamesakes(70);
    Open({.start = 16});
    // Of these, the field in which the dialog starts keeps Home for itself.
    Press("Down Home Down Up Up");
    EXPECT_EQ(List().Highlighted(), 16);
    Press("Down");
    EXPECT_EQ(List().Highlighted(), 17);
    Press("Up");
    List().setFocus();
    // A page is 20 lines, one less than the 21 on view. From 6 and 15, PgDown leads to 26 and 35,
    // then to 46 and 55; the next would pass the end, so the window stops at 70 - 20 = 50 and the
    // selection at 70. The Down from 50 leaves the window of 30 to 50, which therefore moves by
    // one.
    const struct {
        const char* key;
        int top, selected;
    } steps[] = {{"Up", 6, 15},    {"PgDown", 26, 35}, {"PgDown", 46, 55}, {"PgDown", 50, 70},
                 {"Down", 50, 70}, {"PgUp", 30, 50},   {"Down", 31, 51},   {"Home", 1, 1},
                 {"Up", 1, 1},     {"End", 50, 70}};
    for (const auto& [key, top, selected] : steps) {
        Press(key);
        EXPECT_EQ(Rows().size(), 21u);
        EXPECT_EQ(TopNumber(), top) << key;
        EXPECT_EQ(List().View().CurrentLine(), selected - top) << key;
        EXPECT_EQ(TextOf(*dialog, "typeAheadEdit"), std::to_string(selected)) << key;
    }
    DoubleClickRow(List().View(), 2);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Rin(), 52);
}

TEST_F(BrowseTest, ScrollingCrossesDeletedRecordsAndKeepsTheSelection) {
    AddNamesakes(70);
    for (int32_t rin = 2; rin <= 9; ++rin) DLLDELETERECORD(rin, STORE_INDIV);
    Open({.start = 1});
    QScrollBar& bar = *List().findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);

    bar.triggerAction(QScrollBar::SliderSingleStepAdd);
    // Records 2 to 9 are gone, so one step leads from 1 to 10. RIN 1 stays selected out of sight
    // and is highlighted again on the way back.
    EXPECT_EQ(TopNumber(), 10);
    EXPECT_THAT(List().View().selectedItems(), IsEmpty());
    bar.triggerAction(QScrollBar::SliderSingleStepSub);
    EXPECT_EQ(List().Highlighted(), 1);

    bar.setSliderDown(true);
    bar.setSliderPosition(bar.maximum());
    bar.setSliderDown(false);
    EXPECT_EQ(TopNumber(), 50);
    List().setFocus();
    // Goes on from the selected RIN 1, not from the lines on view.
    Press("Down");
    EXPECT_EQ(List().Highlighted(), 10);
}

TEST_F(BrowseTest, ATypedNumberIsHeldWithinTheRange) {
    AddNamesakes(40);
    DLLDELETERECORD(30, STORE_INDIV);
    workspace.options.BaseRin = 101;
    Open();
    // With base 101, "125" means RIN 25. A number outside the range gives the nearest end, but 130
    // is the deleted RIN 30, within the range, and selects nobody.
    const std::pair<const char*, int32_t> cases[] = {
        {"125", 25}, {"7", 1}, {"999999", 40}, {"", 1}, {"130", 0}};
    for (const auto& [typed, rin] : cases) {
        TypeAhead(typed);
        EXPECT_EQ(List().Highlighted(), rin) << typed;
    }
    // Return must not accept while nobody is highlighted.
    Press("Return");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(BrowseTest, ATypedNameLeadsToTheFirstEntryNotBeforeIt) {
    const int32_t young = AddPerson("Zoe", "Young", 'F');
    const int32_t harold = AddPerson("John Harold", "Smith", 'M');
    const int32_t henry = AddPerson("John Henry", "Smith", 'M');
    const int32_t abel = AddPerson("Ann", "Abel", 'F');
    const int32_t nameless = AddPerson("Mary", "", 'F');
    AddNamesakes(30);
    workspace.options.SortDef = 1;
    Open();
    // Case and repeated spaces do not count. Joseph sorts after both Johns, so the next entry is
    // Young; a text beyond the last entry gives the last one. A leading comma asks for an empty
    // surname.
    const std::pair<const char*, int32_t> cases[] = {
        {"smith", harold}, {"Smith,  john he", henry}, {"Smith, Joseph", young}, {"zz", young},
        {"a", abel},       {", Mary", nameless},       {"Reed, John", 6}};
    for (const auto& [typed, rin] : cases) {
        TypeAhead(typed);
        EXPECT_EQ(List().Highlighted(), rin) << typed;
    }
}

TEST_F(BrowseTest, SwitchingTheOrderKeepsThePersonAmongManyNamesakesAndIsRemembered) {
    AddNamesakes(60);
    AddPerson("Ann", "Abel", 'F');
    Open({.start = 45});
    Press("Alt+A");
    // Sixty people share this name, so looking up "REED, John" would lead to the first of them;
    // the selection has to be carried over by record.
    EXPECT_EQ(List().Highlighted(), 45);
    EXPECT_EQ(TextOf(*dialog, "typeAheadEdit"), "REED, John");
    ProgramOptions saved;
    // Read from disk while the dialog is still open, so the switch itself must have saved the
    // order.
    LoadOptions(saved);
    EXPECT_EQ(saved.SortDef, 1);

    Type("abel");
    Press("Alt+R");
    EXPECT_EQ(TextOf(*dialog, "typeAheadEdit"), "61");
    EXPECT_EQ(Rows().back(), "61\tABEL, Ann");
}

TEST_F(BrowseTest, ThePanelShowsTheSelectedPersonAndClearsWhatTheNextOneLacks) {
    IndivRecord record = sample::Person("Tom", "Reed", 'M');
    record.birth = sample::Event(sample::Date(1850, 3, 12), "Dover, Kent");
    const int32_t tom = AddPerson(record);
    const int32_t eve = AddPerson("Eve", "Lund", 'F');
    sample::AddMarriage(AddPerson("John", "Reed", 'M', 1820), 0, {tom});
    // The unknown first spouse still takes a place, which puts Eve second.
    sample::AddMarriage(tom, 0);
    sample::AddMarriage(tom, eve, {}, sample::Event(sample::Date(1880)));
    Open({.start = tom, .editAllowed = false});
    const auto shown = [this] {
        std::vector<std::string> texts;
        for (const char* name : {"details", "sexValue", "birthDate", "birthPlace", "fatherName",
                                 "fatherDate", "secondSpouseName", "secondSpouseDate"}) {
            texts.push_back(TextOf(*dialog, name));
        }
        return texts;
    };
    EXPECT_THAT(shown(), ElementsAre("Tom REED-1", "M", "12 Mar 1850", "Dover,Kent", "John REED-3",
                                     "1820", "Eve LUND-2", "1880"));
    EXPECT_FALSE(Child(*dialog, "baptismLabel").isVisible());
    EXPECT_FALSE(Button(*dialog, "Delete").isEnabled());
    ClickRow(List().View(), 1);
    // Eve has no father and no second marriage on record, so what Tom left in those fields must
    // go.
    EXPECT_THAT(shown(), ElementsAre("Eve LUND-2", "F", "", "", "", "", "", ""));
}

TEST_F(BrowseTest, ARenamedPersonKeepsTheLineUntilTheListMoves) {
    AddPerson("Ann", "Abel", 'F');
    AddPerson("Bob", "Best", 'M');
    workspace.options.SortDef = 1;
    Open();
    Drive([] { Press("Alt+E"); }, [](CIndividualDlg&) { Type("Young\n"); });
    // Young belongs after Best, but the line stays put until the type-ahead moves the list.
    EXPECT_THAT(Rows(), ElementsAre("1\tYOUNG, Ann", "2\tBEST, Bob"));
    EXPECT_TRUE(dialog->Changed());
    TypeAhead("b");
    EXPECT_THAT(Rows(), ElementsAre("2\tBEST, Bob", "1\tYOUNG, Ann"));
    EXPECT_EQ(List().Highlighted(), 2);
}

TEST_F(BrowseTest, DeletingSelectsTheNextNameWithoutSortingAgain) {
    const int32_t cole = AddPerson("Cy", "Cole", 'M');
    const int32_t best = AddPerson("Bob", "Best", 'M');
    const int32_t abel = AddPerson("Ann", "Abel", 'F');
    sample::AddMarriage(best, 0);
    workspace.history.Append({abel, best, cole});
    workspace.options.SortDef = 1;
    workspace.options.AlphaMnt = false;
    DLLSETALPHASYNC(0);
    Open({.start = best});
    // Drops what opening has reported, so that the last check counts only progress caused by the
    // deletion.
    host.progress.clear();

    // Cancel ends the first Alt+D. The second uses up Ok and Yes and takes along marriage 1, which
    // had nobody else in it.
    host.answers = {Answer::Cancel, Answer::Ok, Answer::Yes};
    Press("Alt+D");
    EXPECT_FALSE(dialog->Changed());
    Press("Alt+D");
    EXPECT_THAT(Rows(), ElementsAre("3\tABEL, Ann", "1\tCOLE, Cy"));
    EXPECT_EQ(List().Highlighted(), cole);
    EXPECT_FALSE(korveld::ReadMarriage(1));
    // Abel still exists, but the entries up to and including the deleted person go.
    EXPECT_THAT(workspace.history.Rins(), ElementsAre(cole));
    EXPECT_EQ(host.progress.size(), 0u);
}

}  // namespace
}  // namespace marrowfen
