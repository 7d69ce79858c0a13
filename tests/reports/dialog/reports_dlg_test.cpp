/*
 * Takes the reports dialog through its pages with simulated input and checks which controls are
 * enabled, what is refused, what reaches the report and what is saved. Most tests use Run, which
 * stops at the request for a report, while two call PrintReports and go on to a real PDF or
 * preview window. Drive takes one visitor for each dialog that opens, in order, and can be nested
 * inside a visitor. The tests rely on the people and marriages of the shared fixture, where Tom
 * has two marriages and so a choice between them has to be made.
 */
#include "tests/reports/dialog/reports_dlg_test.h"

#include <QPrintDialog>
#include <QPrinter>

#include "app/family/marriage_list_dlg.h"
#include "app/search/find_record_dlg.h"
#include "corestore/korveld/chart_pages.h"
#include "corestore/korveld/records.h"
#include "platform/ini_file.h"
#include "platform/qt/print/preview_window.h"
#include "platform/qt/print/printing.h"
#include "reports/dialog/print_dest_dlg.h"
#include "reports/dialog/report_commands.h"
#include "tests/reports/support/pdf_text.h"

namespace test {
namespace {

using namespace marrowfen;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Visitors.
auto Find(const char* number) {
    // The visitor keeps the pointer and not a copy of the text, so pass a literal or something
    // else that outlives the dialog.
    return [number](CFindRecordDlg&) { Type(QString(number) + "\n"); };
}

// The list opens on the first marriage, so one Down reaches the second.
void PickSecondMarriage(CMarriageListDlg&) {
    Press("Down Return");
}

TEST_F(ReportsDlgTest, APedigreeGoesThroughTheRealDialogsToAPdf) {
    const std::string path = PathOf("Pedigree Chart.pdf");
    // The printer is shared, so the output name set here also holds for the print run inside
    // PrintReports, and the ".pdf" ending makes Qt write a PDF.
    platform::CurrentPrinter().setOutputFileName(QString::fromStdString(path));
    const auto print = [&] { PrintReports(workspace, nullptr); };
    const auto withIndex = [](CReportsDlg&) {
        // Alt+P opens the marriage list before the reports dialog has closed, so the key press
        // itself has to be driven.
        Drive([] { Press("Alt+I Alt+P"); }, PickSecondMarriage);
    };

    Drive(print, withIndex, Cancel);
    // The pedigree stack must be empty again after a cancelled print as well as after a finished
    // one.
    EXPECT_EQ(GETPEDSTACK(1), nullptr);
    Drive(print, withIndex, [](QPrintDialog& dialog) { Click(Button(dialog, "Print")); });
    EXPECT_THAT(PdfPages(path),
                ElementsAre(AllOf(HasSubstr("Tom REED-3"), HasSubstr("Eve DYER-5"),
                                  HasSubstr("Ada MOSS-2"), HasSubstr("7 Mar 2001")),
                            AllOf(HasSubstr("Alphabetical Index"), HasSubstr("REED, Abe"))));
    EXPECT_EQ(GETPEDSTACK(1), nullptr);
}

TEST_F(ReportsDlgTest, ThePreviewOpensAsItWasLeft) {
    workspace.options.lastReportPage = kAncestry;
    // The first round finds one page and switches to two; the second round must find the two pages
    // left by the first.
    for (const bool twoPages : {false, true}) {
        Drive([&] { PrintReports(workspace, nullptr); }, [](CReportsDlg&) { Press("Alt+V"); },
              [&](platform::PreviewWindow& window) {
                  EXPECT_EQ(window.windowTitle(), "Ancestry Chart - Print Preview");
                  EXPECT_EQ(window.ShowsTwoPages(), twoPages);
                  window.SetTwoPages(true);
                  Press("Esc");
              });
    }
    // The fallback of 0 makes the check fail if the setting was never written.
    EXPECT_EQ(platform::IniFile(ProgramSettingsPath()).GetInt("Settings", "PreviewPages", 0), 2);
}

TEST_F(ReportsDlgTest, ThePedigreeTypeDecidesWhichFieldsCount) {
    auto request = Run(kPedigree, [&] {
        EXPECT_FALSE(IsEnabled("generationsEdit"));
        Push("Cascading");
        Enter("generationsEdit", "200");
        Enter("sameAsPositionEdit", "64");
        // Both fields are out of range, but just one message comes: checking stops at the first
        // bad field, here the position with its limit of 63.
        Push("Print");
        Enter("sameAsPositionEdit", "63");
        // Changing pages checks the fields too. The bad 200 keeps the dialog on the pedigree page
        // and puts the focus in the field at fault.
        GoTo(kLists);
        EXPECT_EQ(FocusName(), "generationsEdit");
        EXPECT_EQ(Child<QListWidget>(Dialog(), "reportList").currentRow(), kPedigree);
        Enter("generationsEdit", "12");
        // Larger than 16 bits can hold (65535), so the number must not be cut short on its way to
        // the report.
        Enter("firstChartEdit", "70000");
        Push("Index Only");
        // Cancelling the dialog that Preview opens does not stop the report: the request still
        // comes, with withAnn as its marriage.
        Drive([&] { Push("Preview"); }, Cancel);
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1 and 63.",
                                              "Please enter an integer between 1 and 199."));
    // This refers to the value inside request and is read again after each new assignment, so the
    // later runs must also end with a request.
    const ReportParams& params = request.value().params;
    EXPECT_EQ(std::tuple(params.type, params.generations, params.firstChart, params.sameAsPosition),
              std::tuple(PEDTYPE_CASCADING, 12, 70000, 63));
    EXPECT_TRUE(params.index && params.indexOnly);
    EXPECT_EQ(params.mrin, withAnn);

    request = Run(kPedigree, [&] {
        Push("Single");
        // An Alt key that names nothing chooses no item.
        Press("Alt+E Alt+6");
        EXPECT_EQ(TextOf(Front(), "gensPerPageBox"), "4");
        Fill(Child(Front(), "gensPerPageBox"), "6");
        Drive([&] { Push("Search..."); }, Find("1"));
        Push("Print");
    });
    EXPECT_EQ(std::tuple(params.type, params.generations, params.startRin, params.mrin),
              std::tuple(PEDTYPE_SINGLE, 6, abe, parents));
    // The single chart took its 6 from the generations per page, so the total of 12 from the
    // cascading chart is left as it was.
    EXPECT_EQ(Saved().PedTotGens, 12);

    request = Run(kPedigree, [&] {
        Push("Blank form");
        EXPECT_FALSE(IsEnabled("searchButton") || IsEnabled("firstChartEdit"));
        Push("Print");
    });
    EXPECT_EQ(params.type, PEDTYPE_BLANK);
    EXPECT_EQ(Saved().PedChartType, 2);
}

TEST_F(ReportsDlgTest, PagesShareTheStartingPersonAndOnlyTheOnePrintedIsSaved) {
    const auto request = Run(kAncestry, [&] {
        Enter("generationsEdit", "5");
        Drive([&] { Push("Search..."); }, Find("2"));
        GoTo(kDescendancy);
        EXPECT_EQ(Dialog().HelpContext(), 440);
        EXPECT_EQ(Shown("nameLabel"), "Ada MOSS-2");
        // The person found on the ancestry page carries over, but the 5 typed there does not: each
        // of the two pages has its own generations.
        EXPECT_EQ(Shown("generationsEdit"), "199");
        Enter("indentEdit", "7");
        Push("Titles printed on each page");
        // A cancelled search must leave Ada as the starting person.
        Drive([&] { Push("Search..."); }, Cancel);
        Press("Alt+P");
    });
    EXPECT_EQ(request.value().kind, RPT_DESCENDANCY);
    EXPECT_EQ(request->params.startRin, ada);
    EXPECT_FALSE(request->params.index);
    // The 7 was typed on the page that was printed and is saved; the 5 typed on the ancestry page
    // is not, so its generations stay at 199.
    EXPECT_EQ(std::tuple(Saved().DescendIndent, Saved().AncestryIndent, Saved().AncestryGens),
              std::tuple(7, 3, 199));

    EXPECT_FALSE(Run(kIndividual, [&] {
        Push("Include Notes");
        EXPECT_FALSE(IsEnabled("hideControlCheck"));
        Push("Close");
    }));
    EXPECT_TRUE(workspace.options.IndivSumNotes);
    EXPECT_EQ(CReportsDlg(workspace, nullptr).HelpContext(), 450);
}

TEST_F(ReportsDlgTest, TabLeadsFromTheListThroughThePageToTheButtons) {
    std::vector<std::string> stops;
    Run(kAncestry, [&] {
        // The check reads the last stop, so one Tab has to come first. The limit of 20 ends the
        // loop if the focus never gets back to the list.
        do {
            Press("Tab");
            stops.push_back(FocusName());
        } while (stops.back() != "reportList" && stops.size() < 20);
        Push("Close");
    });
    EXPECT_THAT(stops, ElementsAre("searchButton", "generationsEdit", "indentEdit", "titlesCheck",
                                   "suppressRinsCheck", "printButton", "previewButton",
                                   "closeButton", "helpButton", "reportList"));
}

TEST_F(ReportsDlgTest, TheGroupSheetFollowsThePersonAndTheirPartInTheFamily) {
    // Marriage numbers are shown from this base, so stored marriage 3 appears as 101 + 3 - 1 =
    // 103.
    workspace.options.BaseMrin = 101;
    const auto family = [&] {
        return Shown("personLabel") + "/" + Shown("spouseLabel") + "/" + Shown("mrinLabel");
    };
    const auto request = Run(kPedigree, [&] {
        // Tom has more than one marriage, so going to the page opens the marriage list.
        Drive([&] { GoTo(kGroupSheet); }, PickSecondMarriage);
        EXPECT_EQ(family(), "Tom REED-3/Eve DYER-5/103");
        Push("Child");
        GoTo(kPedigree);
        GoTo(kGroupSheet);
        // As a child Tom belongs to his parents' marriage, 101, though the spouse label still
        // names Eve. Leaving the page and coming back keeps this choice and does not ask for a
        // marriage again.
        EXPECT_EQ(family(), "Tom REED-3/Eve DYER-5/101");

        Drive([&] { Push("Search..."); }, Find("4"));
        EXPECT_EQ(family(), "Ann HALE-4/Tom REED-3/102");
        EXPECT_FALSE(IsEnabled("childRadio"));

        // Searches by marriage instead of by person; the number is given as shown, counted from
        // the base.
        const auto findMarriage = [](const char* number) {
            return [number](CFindRecordDlg& find) {
                Click(Child(find, "marriageRadio"));
                Fill(Child(find, "numberEdit"), number);
                Press("Return");
            };
        };
        // A marriage without either partner becomes the fourth record, shown as 104, and must
        // still be found and displayed.
        sample::AddMarriage(0, 0);
        Drive([&] { Push("Search..."); }, findMarriage("104"));
        EXPECT_EQ(family(), "UNKNOWN/UNKNOWN/104");
        Drive([&] { Push("Search..."); }, findMarriage("103"));

        EXPECT_FALSE(IsEnabled("hideControlCheck") || IsEnabled("markDirectCheck"));
        for (const char* choice : {"Cascading", "All Notes", "Condensed", "Child"}) Push(choice);
        EXPECT_TRUE(IsEnabled("hideControlCheck") && IsEnabled("markDirectCheck"));
        Enter("generationsEdit", "8");
        Push("Print");
    });
    const ReportParams& params = request.value().params;
    EXPECT_EQ(std::tuple(params.type, params.generations, params.notes), std::tuple(1, 8, 2));
    // The last search chose marriage 103, but the Child choice pushed after it puts the parents'
    // marriage in the request, with Tom still the person.
    EXPECT_EQ(std::tuple(params.startRin, params.mrin, params.member), std::tuple(tom, parents, 1));
    EXPECT_EQ(std::tuple(Saved().FgrLayout, Saved().FgrSourceNotes), std::tuple(2, 2));
}

TEST_F(ReportsDlgTest, SomeoneWithoutAFamilyHasNoGroupSheet) {
    // The person has to be chosen before the dialog is built, since it starts from whoever is
    // current in the workspace.
    workspace.Send(UM_GOTORIN{lone});
    const auto request = Run(kGroupSheet, [&] {
        Push("Single Family");
        // The refused choice falls back to the blank form. Preview is then refused as well while
        // there is no family, and goes through once Abe has been found.
        EXPECT_TRUE(Button(Dialog(), "Blank Form").isChecked());
        Push("Preview");
        Drive([&] { Push("Search..."); }, Find("1"));
        Push("Preview");
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("The selected person must belong to a family",
                                              "Please select a valid family"));
    EXPECT_EQ(request.value().params.type, 2);
}

TEST_F(ReportsDlgTest, TheGroupSheetLetsGoOfAMarriageThatIsDeletedDuringASearch) {
    workspace.Send(UM_GOTORIN{ann});
    const auto request = Run(kGroupSheet, [&] {
        Drive([&] { Push("Search..."); },
              [&](CFindRecordDlg& find) {
                  // The page is still holding this marriage when its record goes. Leaving the
                  // search without a result must not skip the check that it still exists, or the
                  // page would show and print a deleted family.
                  ASSERT_TRUE(DLLDELETERECORD(withAnn, STORE_MARR));
                  find.reject();
              });
        EXPECT_EQ(Shown("spouseLabel") + Shown("mrinLabel"), "");
        Push("Preview");
        Push("Close");
    });
    EXPECT_FALSE(request);
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please select a valid family"));
}

TEST_F(ReportsDlgTest, AnAhnentafelHasAtMost32Generations) {
    const auto request = Run(kBooks, [&] {
        Push("General Notes");
        EXPECT_TRUE(IsEnabled("embedCheck") && !IsEnabled("hideControlCheck"));
        Push("Source Notes");
        EXPECT_FALSE(IsEnabled("embedCheck"));
        // The limit depends on the kind of book: 33 is refused for the first one, yet the same
        // text is accepted and saved for the modified register.
        Enter("generationsEdit", "33");
        Push("Preview");
        Push("Modified Register");
        Push("Full Repeat");
        EXPECT_EQ(Dialog().HelpContext(), 560);
        // Cancelling the choice of destination leaves the reports dialog open, so Print can be
        // pushed again; Return then takes the destination offered.
        Drive([&] { Push("Print"); }, Cancel);
        Drive([&] { Push("Print"); }, [](CPrintDestDlg&) { Press("Return"); });
    });
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1 and 32."));
    EXPECT_EQ(request.value().kind, RPT_MODIFIED_REGISTER);
    EXPECT_EQ(std::tuple(Saved().BkType, Saved().BkGens, Saved().BkRepeat), std::tuple(1, 33, 2));
}

// Writing to a file ends without a request, because the text is written while the dialog runs.
TEST_F(ReportsDlgTest, ABookGoesToATextFileWhoseDirectoryIsKept) {
    const std::string books = MakeDirectory("Books");
    const auto toFile = [](CPrintDestDlg&) { Press("Alt+F Return"); };
    EXPECT_FALSE(Run(kBooks, [&] {
        // Two dialogs open in turn, the destination and then the file name; cancelling the second
        // writes nothing and leads back to the page.
        Drive([&] { Push("Print"); }, toFile, Cancel);
        Push("Suppress RINs");
        Drive([&] { Push("Print"); }, toFile, EnterPath(books + "/Reeds"));
    }));
    EXPECT_THAT(ReadFile(books + "/Reeds.txt"), HasSubstr("Ada MOSS"));
    EXPECT_TRUE(Saved().SuppressRINBk);
    FamilySettings settings;
    LoadFamilySettings(settings, directory);
    // The directory goes into the family's own settings, not the program options, and without the
    // "Reeds" typed after it.
    EXPECT_EQ(settings.BkPath, books);
}

}  // namespace
}  // namespace test
