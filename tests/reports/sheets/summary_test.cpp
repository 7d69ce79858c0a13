/*
 * Compares the printed individual summary with expected rows of text. The first test prints one
 * person's events, parents, marriages and notes twice, with options changed in between. The second
 * uses the widest values and relies on the checks within Print to find texts that collide. RINs
 * and MRINs follow the order in which records are added, so the order of the calls is part of the
 * expected text.
 */
#include "platform/text.h"
#include "tests/reports/sheets/sheet_test.h"

namespace test {
namespace {

using namespace marrowfen;
using sample::AddMarriage;
using sample::AddPerson;
using sample::Date;
using sample::Event;

using IndividualSummary = SheetTest;

TEST_F(IndividualSummary, ShowsEventsParentsMarriagesAndNotes) {
    IndivRecord person = sample::Person("Eve", "Reed", 'F');
    person.birth = Event(Date(1830, 1, 1), "Fenby");
    person.burial = Event(Date(1900), "Yard");
    person.baptism.date = Date(1990, 1, 5);
    platform::SetField(person.baptism.temple, "NORTH");
    platform::SetField(person.id, "A7");
    params = {.startRin = AddPerson(person), .notes = 1};
    // Tom is added in a statement of his own, so that he gets RIN 2 before Ann gets 3. The
    // parents' marriage comes first and uses up number 100, so Eve's own print as 101 and 102.
    const int32_t father = AddPerson("Tom", "Reed", 'M');
    AddMarriage(father, AddPerson("Ann", "Sedge", 'F'), {params.startRin});
    AddMarriage(AddPerson("Ned", "Rush", 'M'), params.startRin, {}, Event(Date(1850), "Wick"));
    // With 0 for the husband, the row shows UNKNOWN as the spouse.
    AddMarriage(0, params.startRin);
    sample::SetNotes(params.startRin, "MAILADDRESS: 1 Dyke Road\r\n\r\nKept geese.");
    options.ShowVesk = true;
    options.BaseMrin = 100;

    EXPECT_THAT(
        Print(RPT_INDIV_SUMMARY)[0].Rows(),
        testing::ElementsAre("Summary for Eve REED-1", "Page  1", " 7 Mar 2001",
                             "Born on 1 Jan 1830 at Fenby Sealed to parents on at",
                             "Christened on at Baptized on 5 Jan 1990 at NORTH",
                             "Died on at Endowed on at", "Buried on 1900 at Yard Sex: F ID: A7",
                             "Father: Tom REED-2 Mother: Ann SEDGE-3", "Marriages",
                             "MRIN Spouse Marriage Date/Place Sealed Date/Place",
                             "101 Ned RUSH-4 1850 Wick", "102 UNKNOWN", "Notes", "Kept geese."));

    // The records stay the same, so the rows without ordinances and numbers, and the added address
    // paragraph, come from the options alone.
    options.ShowVesk = options.IndSuppressCtrl = false;
    options.SuppressMRINInd = options.SuppressRINInd = true;
    EXPECT_THAT(
        Print(RPT_INDIV_SUMMARY)[0].Rows(),
        testing::IsSupersetOf({"Summary for Eve REED", "Died on at", "Spouse Marriage Date/Place",
                               "Ned RUSH 1850 Wick", "MAILADDRESS: 1 Dyke Road"}));
}

TEST_F(IndividualSummary, TheWidestFactsStayInTheirColumns) {
    params.startRin = AddWidePerson('M');
    sample::AddChild(AddWideMarriage(AddWidePerson('M'), AddWidePerson('F')), params.startRin);
    AddWideMarriage(params.startRin, AddWidePerson('F'));
    options.ShowVesk = true;
    options.BaseMrin = options.BaseRin = 900'000;

    for (const platform::Size paper : {kLetter, kA4}) {
        // The five are the person's birth, christening, death and burial, and the one marriage.
        EXPECT_EQ(Print(RPT_INDIV_SUMMARY, paper)[0].Containing("Abt 28 May 1699/1700").size(), 5u);
    }
}

}  // namespace
}  // namespace test
