/*
 * Plays a user at the lists page of the reports dialog and at the options dialogs opened from it,
 * then checks messages, report requests and saved options. Run keeps the reports dialog open while
 * its lambda acts, and gives back a request that is empty when no report is to follow. Drive nests
 * the same way: its first argument opens a dialog and its second answers it. Input that is refused
 * leaves a dialog open, so a test can try bad values in a row and end with a good one.
 */
#include "app/merge/merge_options_dlg.h"
#include "reports/dialog/fam_reun_options_dlg.h"
#include "reports/dialog/list_range_dlgs.h"
#include "reports/dialog/prob_list_options_dlg.h"
#include "tests/reports/dialog/reports_dlg_test.h"

namespace test {
namespace {

using namespace marrowfen;
using testing::ElementsAre;
using testing::HasSubstr;

using ListOptionsTest = ReportsDlgTest;

// Return submits the range whether or not it is valid. After a refusal the dialog is still there
// for another call, so the last call in a visitor has to be one the dialog accepts, or something
// else must close it.
void TryRange(QDialog& dialog, const char* start, const char* end) {
    Fill(Child(dialog, "startEdit"), start);
    Fill(Child(dialog, "endEdit"), end);
    Press("Return");
}

// Two empty fields give "..", and an open end gives a form such as "m..".
std::string RangeIn(const QDialog& dialog) {
    return TextOf(dialog, "startEdit") + ".." + TextOf(dialog, "endEdit");
}

TEST_F(ListOptionsTest, EachListHasItsKindHelpAndButtons) {
    struct Case {
        const char* radio;
        ReportKind kind;
        int help;
        bool hasOptions;
    };
    // The loop chooses the sealings radio, which is hidden when this option is off, as the end of
    // the test shows.
    workspace.options.ShowVesk = true;
    for (const Case& c : {Case{"Unlinked Individuals", RPT_UNLINKED, 470, false},
                          {"Duplicate Individuals", RPT_DUPLICATES, 480, true},
                          {"Individuals by RIN", RPT_BY_RIN, 483, true},
                          {"Individuals by Alpha", RPT_BY_ALPHA, 486, true},
                          {"Possible Problems", RPT_PROBLEMS, 488, true},
                          {"Missing Individual Ordinances", RPT_MISSING_ORDINANCES, 500, false},
                          {"Missing Marriage Sealings", RPT_MISSING_SEALINGS, 510, false}}) {
        // Preview ends the run with a request, so each list needs a run of its own.
        const auto request = Run(kLists, [&] {
            Push(c.radio);
            EXPECT_EQ(Dialog().HelpContext(), c.help);
            EXPECT_EQ(IsEnabled("optionsButton"), c.hasOptions);
            EXPECT_FALSE(IsEnabled("searchButton"));
            Push("Preview");
        });
        EXPECT_EQ(request.value().kind, c.kind);
    }

    workspace.options.ShowVesk = false;
    Run(kLists, [&] {
        EXPECT_FALSE(Child(Front(), "sealingsRadio").isVisible());
        Push("Close");
    });
}

// The base is the number shown for stored RIN 1, so six people appear as 1000 to 1005, and a typed
// 1003 is stored as 1003 - 1000 + 1 = 4.
TEST_F(ListOptionsTest, RinsAreShownFromTheBaseAndReachTheReportAsStored) {
    workspace.options.BaseRin = 1000;
    const auto request = Run(kLists, [&] {
        Push("Individuals by RIN");
        Drive([&] { Push("Options..."); },
              [](CRinListRangeDlg& dialog) {
                  EXPECT_EQ(RangeIn(dialog), "1000..1005");
                  // One past the last RIN, then a reversed range, then equal ends. The third is
                  // accepted, although the message for the second asks for a larger end.
                  TryRange(dialog, "1000", "1006");
                  TryRange(dialog, "1003", "1002");
                  TryRange(dialog, "1003", "1003");
              });
        Push("Print");
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1000 and 1005.",
                                              "End RIN must be larger than Start RIN."));
    EXPECT_EQ(std::pair(request.value().params.startRin, request->params.endRin), std::pair(4, 4));
}

TEST_F(ListOptionsTest, NamesCompareInCapitalsAndTheEndTakesInLongerNames) {
    const auto request = Run(kLists, [&] {
        Push("Individuals by Alpha");
        // An empty end is the last name, which no start can pass.
        Drive([&] { Push("Options..."); },
              [](CAlphaListRangeDlg& dialog) {
                  EXPECT_EQ(RangeIn(dialog), "..");
                  // By character code "C" (67) comes before "b" (98), so this range is refused
                  // just because both are compared in capitals.
                  TryRange(dialog, "C", "b");
                  TryRange(dialog, "m", "");
              });
        Drive([&] { Push("Options..."); },
              [](CAlphaListRangeDlg& dialog) {
                  EXPECT_EQ(RangeIn(dialog), "m..");
                  // The reverse case: "a" has a higher code than "B", yet as capitals A comes
                  // before B and the range is accepted.
                  TryRange(dialog, "a", "B");
              });
        Push("Print");
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("End Name must be larger than Start Name."));
    // The start is passed on as typed, and the end gets a "~", which sorts after the letters. A
    // name such as "BAKER" therefore still falls before "B~" and is taken in.
    EXPECT_EQ(request.value().params.alphaStart + request->params.alphaEnd, "aB~");
}

TEST_F(ListOptionsTest, TheProblemsRangeBelongsToTheOrderChosen) {
    const auto request = Run(kLists, [&] {
        Push("Possible Problems");
        Drive([&] { Push("Options..."); },
              [](CProbListOptionsDlg& dialog) {
                  // Seven is refused with six people in the base, but the text stays in the fields
                  // and is what the RIN order must bring back below.
                  TryRange(dialog, "2", "7");
                  Click(Button(dialog, "Alphabetic"));
                  // A second click on the order already chosen must not swap the fields again, or
                  // the RIN range would be lost.
                  Click(Button(dialog, "Alphabetic"));
                  EXPECT_EQ(RangeIn(dialog), "..");
                  Click(Button(dialog, "RIN"));
                  EXPECT_EQ(RangeIn(dialog), "2..7");
                  Click(Button(dialog, "Alphabetic"));
                  Fill(Child(dialog, "fatherHighestEdit"), "70");
                  TryRange(dialog, "h", "r");
              });
        // Accepting the options dialog does not yet change the workspace: the 70 typed there shows
        // up in the saved options after Print.
        EXPECT_EQ(workspace.options.PrFaHighest, 45);
        Push("Print");
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter a number between 1 and 6."));
    // Dyer, Hale, Moss, Reed, Reed, Wolf.
    EXPECT_EQ(std::pair(request.value().params.startRin, request->params.endRin), std::pair(2, 5));
    EXPECT_EQ(std::pair(Saved().PrSort, Saved().PrFaHighest), std::pair(1, 70));
}

TEST_F(ListOptionsTest, TheDuplicatesRulesAreSavedByTheirOwnDialog) {
    Run(kLists, [&] {
        Push("Duplicate Individuals");
        // Esc must drop whatever was changed here, so that the saved values below come from the
        // second visit alone.
        Drive([&] { Push("Options..."); }, [](CMergeOptionsDlg&) { Press("Alt+I Esc"); });
        Drive([&] { Push("Options..."); },
              [](CMergeOptionsDlg& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), "Duplicate Individuals Report Options");
                  Press("Alt+S Alt+P");
                  // The line break at the end of each text submits it. The first two are refused
                  // with different messages, and 0, the lowest value allowed, closes the dialog.
                  for (const char* years : {"x\n", "1000\n", "0\n"}) {
                      Fill(Child(dialog, "yearsEdit"), years);
                  }
              });
        // No report is printed, yet the rules are found saved below: accepting their dialog is
        // enough.
        Push("Close");
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer.",
                                              "Please enter an integer between 0 and 999."));
    const ProgramOptions saved = Saved();
    EXPECT_EQ(std::tuple(saved.MrgYears, saved.MrgSurname, saved.MrgParents, saved.MrgIds),
              std::tuple(0, true, false, false));
}

TEST_F(ListOptionsTest, TheContactListGoesToAFileAndCannotBePreviewed) {
    // The phone number in the finished list is read from this line of the person's notes.
    sample::SetNotes(tom, "TELEPHONE: 555-0101");
    const auto request = Run(kLists, [&] {
        Push("Family Reunion Contacts");
        EXPECT_FALSE(Button(Dialog(), "Preview").isEnabled());
        // Preview is off because of the list chosen, not for the whole dialog, so it has to come
        // back on another page.
        GoTo(kAncestry);
        EXPECT_TRUE(Button(Dialog(), "Preview").isEnabled());
        GoTo(kLists);
        Drive([&] { Push("Options..."); },
              [](CFamReunOptionsDlg& dialog) {
                  EXPECT_FALSE(Child(dialog, "yearEdit").isEnabled());
                  Press("Alt+P Alt+I");
                  for (const char* year : {"99\n", "1980\n"}) Fill(Child(dialog, "yearEdit"), year);
              });
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("between 100 and 2047")));
        // Cancelling the file prompt returns to the reports dialog, where OK can be pushed again.
        Drive([&] { Push("OK"); }, Cancel);
        Drive([&] { Push("OK"); }, EnterPath(PathOf("contacts")));
    });
    // The list is written straight to the file, so there is no request for a report to carry out.
    EXPECT_FALSE(request);
    EXPECT_EQ(std::pair(Saved().FamReunType, Saved().FamReunYr), std::pair(0, 1980));
    // The directory is remembered without the file name, and the name typed without an extension
    // gets ".lst".
    EXPECT_EQ(workspace.options.FamReunPath, scratch.Path());
    ASSERT_THAT(host.viewedFiles, ElementsAre(PathOf("contacts.lst")));
    // The pattern has to match the whole text, so the file holds this single line and nothing
    // else; " +" allows for padding of any width.
    EXPECT_THAT(ReadFile(host.viewedFiles[0]), testing::MatchesRegex("REED, Tom +555-0101\r\n"));
}

}  // namespace
}  // namespace test
