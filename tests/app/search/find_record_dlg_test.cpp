/*
 * Opens the dialog that asks for a record number and checks which numbers it takes, how it
 * switches between individuals and marriages, and what it hands back. Numbers typed and shown are
 * offset by the base options, so that RIN 1 reads 1001 and MRIN 1 reads 501, while RecordNumber()
 * gives the internal one. RunDialog plays a script of keys while the dialog is open, and Drive
 * does the same inside it for the browse lists that it opens.
 */
#include "app/search/find_record_dlg.h"

#include <gmock/gmock.h>

#include "app/model/workspace.h"
#include "app/search/individual_search_dlg.h"
#include "app/search/marriage_search_dlg.h"
#include "app/widgets/line_list.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace marrowfen {
namespace {

using namespace test;
using sample::AddMarriage;
using sample::AddPerson;
using testing::ElementsAre;

class FindTest : public DatabaseTest {
protected:
    // The people below are already stored when this runs, as RIN 1 to 4, so the workspace opens a
    // filled database.
    FindTest() {
        workspace.DatabaseOpened(directory);
        workspace.options.BaseRin = 1001;
        workspace.options.BaseMrin = 501;
    }

    Workspace workspace;
    const int32_t john = AddPerson("John", "Reed", 'M');
    const int32_t gone = AddPerson("Gone", "Reed", 'M');
    const int32_t ann = AddPerson("Ann", "Hale", 'F');
    const int32_t tom = AddPerson("Tom", "Reed", 'M');
};

TEST_F(FindTest, TakesOnlyTheDisplayedNumberOfALiveRecord) {
    DLLDELETERECORD(gone, STORE_INDIV);
    // There are no marriages, so the request for one falls back to individuals, and 99 is held to
    // the last number, 4, shown as 1004.
    CFindRecordDlg find(workspace, {.start = 99, .marriageSelected = true}, nullptr);
    EXPECT_TRUE(RunDialog(find, [&](QDialog&) {
        EXPECT_EQ(find.windowTitle(), "Find Individual");
        EXPECT_FALSE(Child(find, "marriageRadio").isEnabled());
        EXPECT_EQ(TextOf(find, "rangeLabel"), "Valid Range: 1001 to 1004");
        EXPECT_EQ(TextOf(find, "numberEdit"), "1004");
        // The 3 is Ann's internal number and is refused; she is reached by 1003.
        Type("3\n1002\n1003\n");
    }));
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Please enter an integer between 1001 and 1004.",
                            "This RIN has been deleted ...\nplease select another RIN"));
    EXPECT_EQ(find.RecordNumber(), ann);
    EXPECT_FALSE(find.IsMarriage());
}

TEST_F(FindTest, SwitchingKindsKeepsTheNumberWithinEachRange) {
    AddMarriage(john, ann);
    AddMarriage(tom, 0);
    CFindRecordDlg find(workspace, {.start = ann, .kindWord = "Father"}, nullptr);
    RunDialog(find, [&](QDialog&) {
        Press("Alt+M");
        EXPECT_EQ(find.windowTitle(), "Find Marriage");
        EXPECT_EQ(TextOf(find, "numberLabel"), "MRIN:");
        // The shown number is held within the range, not the record: 1003 is above 502 and becomes
        // 502, which on the way back is below 1001 and becomes 1001, not 1002.
        EXPECT_EQ(TextOf(find, "numberEdit"), "502");
        Press("Alt+I");
        EXPECT_EQ(find.windowTitle(), "Find Father");
        EXPECT_EQ(TextOf(find, "numberEdit"), "1001");
        Press("Esc");
    });
}

TEST_F(FindTest, ResolvesAMarriageAsAsked) {
    const int32_t family = AddMarriage(john, ann, {tom, gone});
    const int32_t wifeOnly = AddMarriage(0, ann);
    // A marriage without children answers FINDRESOLVE_CHILD with a spouse, as the last case shows.
    // Where there are two spouses or two children, the first is the answer.
    const struct {
        int32_t mrin;
        FindResolve resolve;
        int32_t answer;
    } cases[] = {{wifeOnly, FINDRESOLVE_MRIN, wifeOnly},
                 {family, FINDRESOLVE_CHILD, tom},
                 {family, FINDRESOLVE_SPOUSE, john},
                 {wifeOnly, FINDRESOLVE_CHILD, ann}};
    for (const auto& [mrin, resolve, answer] : cases) {
        CFindRecordDlg find(workspace,
                            {.start = mrin, .marriageSelected = true, .resolve = resolve}, nullptr);
        EXPECT_TRUE(RunDialog(find, [](QDialog&) { Press("Return"); }));
        EXPECT_EQ(find.RecordNumber(), answer);
        EXPECT_EQ(find.IsMarriage(), resolve == FINDRESOLVE_MRIN);
    }
}

TEST_F(FindTest, StaysOpenOnABrowsedMarriageThatLeadsToNobody) {
    AddMarriage(john, ann, {}, sample::Event(sample::Date(1850, 3, 12)));
    AddMarriage(0, 0);
    CFindRecordDlg find(workspace, {.individualsAllowed = false, .resolve = FINDRESOLVE_CHILD},
                        nullptr);
    RunDialog(find, [&](QDialog&) {
        Drive([] { Press("Alt+B"); },
              [](CMarriageSearchDlg& list) {
                  EXPECT_THAT(
                      RowsOf(*list.findChild<LineList*>()),
                      ElementsAre("501\tJohn REED-1001\tAnn HALE-1003\t12 Mar 1850", "502\t\t\t"));
                  Type("502\n");
              });
        // Marriage 502 has neither children nor spouses, so the search for a child ends in a
        // message and the dialog stays open.
        EXPECT_THAT(host.TakeTexts(), ElementsAre("MRIN 502 has no spouses"));
        EXPECT_EQ(TextOf(find, "numberEdit"), "502");
        Press("Esc");
    });
}

TEST_F(FindTest, FollowsDeletionsInTheBrowseListAndGivesUpWhenNobodyIsLeft) {
    // One answer for each of the four deletions: Tom in the first visit to the list, the other
    // three in the second.
    host.answers.assign(4, platform::Answer::Ok);
    CFindRecordDlg find(workspace, {.start = tom}, nullptr);
    EXPECT_FALSE(RunDialog(find, [&](QDialog&) {
        Drive([] { Press("Alt+B"); }, [](CIndividualSearchDlg&) { Press("Alt+D Esc"); });
        // Tom had the highest number, so the range shrinks; a deleted record in the middle leaves
        // it as it is.
        EXPECT_EQ(TextOf(find, "rangeLabel"), "Valid Range: 1001 to 1003");
        Drive([] { Press("Alt+B"); }, [](CIndividualSearchDlg&) { Press("Alt+D Alt+D Alt+D"); });
    }));
    EXPECT_TRUE(find.Changed());
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 0);
}

}  // namespace
}  // namespace marrowfen
