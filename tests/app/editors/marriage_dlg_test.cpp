/*
 * Drives the marriage editor with typed text and key presses, then reads the stored marriage back
 * to see what a save, a refused save or a deletion left. The fixture stores a husband, a child and
 * their marriage anew for each test. EditMarriage runs a dialog on a marriage and returns whether
 * it was accepted, and FactsOf turns the stored record into five texts that compare in one go.
 */
#include "app/editors/marriage_dlg.h"

#include "platform/text.h"
#include "tests/app/editors/editor_test.h"

namespace test {
namespace {

using korveld::ReadMarriage;
using marrowfen::CMarriageDlg;
using marrowfen::FormatDate;

class MarriageDlgTest : public EditorTest {
protected:
    MarriageDlgTest() { workspace.options.ShowVesk = true; }

    template <typename Visitor>
    bool EditMarriage(int32_t number, Visitor visitor) {
        CMarriageDlg dialog(workspace, number, nullptr);
        return RunDialog(dialog, visitor);
    }

    static Texts FactsOf(int32_t number) {
        const MarrRecord record = ReadMarriage(number).value();
        // place[1] is the second part of the place, such as Kent in "Dover, Kent". A zero divorced
        // character gives a count of 0, hence an empty text and not a text of one zero character.
        return {FormatDate(record.marriage.date), record.marriage.place[1],
                std::string(record.divorced ? 1 : 0, record.divorced),
                FormatDate(record.sealing.date), record.sealing.temple};
    }

    const int32_t husband = sample::AddPerson("Sam", "Reed", 'M');
    const int32_t child = sample::AddPerson("Tom", "Reed", 'M');
    const int32_t mrin = sample::AddMarriage(husband, 0, {child});
};

TEST_F(MarriageDlgTest, StoresWhatIsTypedAndOffersItToTheNextMarriage) {
    // The base shifts only the number shown: the first marriage reads 101, while mrin still finds
    // its record.
    workspace.options.BaseMrin = 101;
    EXPECT_TRUE(EditMarriage(mrin, [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "mrinLabel"), "MRIN: 101");
        EXPECT_EQ(TextOf(dialog, "husbandName"), "Sam REED-1");
        EXPECT_EQ(EnabledItems(dialog).back(), "Ditto Down");
        // The date is read month first, so 6/1/1875 is stored as 1 Jun 1875. F9 then repeats that
        // date in the sealing date.
        Type("6/1/1875\tDover, Kent\td\t");
        Press("F9");
        Type("oslo\n");
    }));
    const Texts facts = {"1 Jun 1875", "Kent", "Y", "1 Jun 1875", "OSLO"};
    EXPECT_EQ(FactsOf(mrin), facts);

    const int32_t second = sample::AddMarriage(husband, 0);
    // No Tab is needed between the five fields, because F8 fills one and moves on to the next.
    EXPECT_TRUE(EditMarriage(second, [](QDialog&) { Press("F8 F8 F8 F8 F8 Return"); }));
    EXPECT_EQ(FactsOf(second), facts);
}

TEST_F(MarriageDlgTest, EachDateFieldTakesItsOwnStatusWords) {
    EXPECT_TRUE(EditMarriage(mrin, [](QDialog&) {
        Type("not married\t\t\t");
        Press("F9");
        Type("dns can\n");
    }));
    EXPECT_EQ(host.TakeTexts(), Texts{"Not Married\nInvalid date."});
    EXPECT_EQ(FactsOf(mrin), (Texts{"Not Married", "", "N", "DNS/CAN", ""}));
}

TEST_F(MarriageDlgTest, AHiddenSealingIsKeptAndNoneStoresNoTemple) {
    MarrRecord record = ReadMarriage(mrin).value();
    record.marriage = sample::Event(
        sample::Date(), "Wwwwwwwwwwwwwwww, Mmmmmmmmmmmmmmmm, Wwwwwwwwwwwwwwww, Mmmmmmmmmmmmmmmm");
    record.sealing.date = sample::Date(1990);
    platform::SetField(record.sealing.temple, "ACCRA");
    sample::Update(record);
    const std::string before = ReadFile(DatabaseFile("marr2.dat"));

    workspace.options.ShowVesk = false;
    // Saving without the sealing in view must leave the file the same byte for byte, with the
    // temple and the long place whole.
    EXPECT_TRUE(EditMarriage(mrin, [](QDialog&) { Press("Return"); }));
    EXPECT_EQ(ReadFile(DatabaseFile("marr2.dat")), before);

    workspace.options.ShowVesk = true;
    EditMarriage(mrin, [](QDialog& dialog) {
        Press("Alt+M Up");
        EXPECT_EQ(TextOf(dialog, "templeCombo"), "[None]");
        Press("Return");
    });
    EXPECT_STREQ(ReadMarriage(mrin)->sealing.temple, "");
}

TEST_F(MarriageDlgTest, ARefusedSaveKeepsTheDialogOpen) {
    EXPECT_FALSE(EditMarriage(mrin, [&](QDialog& dialog) {
        machine.FailAfter(0);
        Type("1875\n");
        EXPECT_EQ(host.TakeTexts().size(), 1u);
        EXPECT_TRUE(dialog.isVisible());
        Press("Esc");
    }));
    EXPECT_EQ(FactsOf(mrin)[0], "");
}

TEST_F(MarriageDlgTest, DeleteAsksAndThenUnlinksEverybody) {
    // The dialog is built here, not in EditMarriage, because Deleted() is asked after it has
    // closed. A deletion makes RunDialog return false, just as Esc does.
    CMarriageDlg dialog(workspace, mrin, nullptr);
    host.answers = {platform::Answer::Cancel, platform::Answer::Ok};
    EXPECT_FALSE(RunDialog(dialog, [&](QDialog&) {
        Click(Button(dialog, "Delete"));
        EXPECT_TRUE(ReadMarriage(mrin));
        Click(Button(dialog, "Delete"));
    }));
    EXPECT_TRUE(dialog.Deleted());
    EXPECT_FALSE(ReadMarriage(mrin));
    EXPECT_EQ(korveld::ParentsOf(child).mrin, 0);
    EXPECT_EQ(CheckDatabase(), Texts{});
}

}  // namespace
}  // namespace test
