/*
 * Drives the pedigree view with mouse and key events and checks the box of details that floats
 * beside a person: when it appears, what it shows, where it lies and how the focus passes through
 * it. Resting the mouse on a box gives the dates, while selecting one adds the spouses and
 * children in controls that take the focus. Picking a relative there makes that person the primary
 * and adjusts the history. The counts of marriages and children arrive separately, in the
 * fixture's panes.
 */
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "corestore/shared/queries.h"
#include "tests/app/pedigree/view_fixture.h"

namespace marrowfen {
namespace {

using namespace sample;
using test::Press;
using testing::ElementsAre;
using testing::IsEmpty;

// The father, RIN 2, has one more child with the mother, and two more marriages.
class InfoBoxTest : public ViewTest {
protected:
    // The members below are added first, as RIN 64, 65 and 66, and the fixture's own marriages end
    // at 31, so these get MRIN 32, 33 and 34. Expected texts such as "Sam REED-64" and "-- 33"
    // depend on that order.
    InfoBoxTest() {
        AddChild(1, sibling);
        AddMarriage(2, stepmother, {halfSibling}, Event(Date(1999), "Ely"));
        AddMarriage(2, 0, {}, Event(Date(2005), ""));
        AddMarriage(0, 1, {AddPerson("Zoe", "Reed", 'F')});
    }

    QComboBox& Spouses() const { return test::Child<QComboBox>(*view, "spouseCombo"); }
    QTreeWidget& Children() const { return test::Child<QTreeWidget>(*view, "childrenList"); }

    const int32_t sibling = AddPerson("Sam", "Reed", 'M');
    const int32_t stepmother = AddPerson("Sue", "Fox", 'F');
    const int32_t halfSibling = AddPerson("Hal", "Reed", 'M');
};

TEST_F(InfoBoxTest, TheRestingMouseShowsTheDatesAndTakesTheFocusAlong) {
    options.InfoTimeOut = 1;
    MoveMouse(In(3));
    MoveMouse(In(4));
    // Even a wait of 1 needs the event loop to run, so the box is not up yet. It then shows box 4,
    // RIN 5, born 2000 - 5 = 1995, not box 3 that the mouse merely crossed.
    EXPECT_FALSE(InfoBox().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return InfoBox().isVisible(); }));
    EXPECT_EQ(Text("birthLine"), "1995");
    EXPECT_FALSE(Spouses().isVisible());
    EXPECT_EQ(workspace.CurrentRin(), 5);

    // The keys move the hover, and a mouse that lies still does not take it back.
    options.InfoTimeOut = 0;
    Press("Down");
    MoveMouse(In(4));
    EXPECT_EQ(Text("birthLine"), "1994");
    MoveMouse(kNowhere);
    EXPECT_FALSE(InfoBox().isVisible());

    options.FloaterOpt = INFOBOX_NONE;
    MoveMouse(In(3));
    EXPECT_FALSE(InfoBox().isVisible());
    // With the floating box turned off, the mouse no longer moves the focus either: it stays on
    // RIN 6, where the Down key left it.
    EXPECT_EQ(workspace.CurrentRin(), 6);
}

TEST_F(InfoBoxTest, TheSelectionShowsTheFamilyAndFollowsTheKeysButNotTheMouse) {
    ClickBox(1);
    MoveMouse(In(5));
    EXPECT_EQ(Text("spouseCombo"), "Kim REED-3");
    EXPECT_EQ(Spouses().itemText(2), "Unknown");
    // The "<" marks the child through whom the tree reaches this couple.
    EXPECT_THAT(test::RowsOf(Children()), ElementsAre("<\tKim REED-1", " \tSam REED-64"));
    EXPECT_EQ(panes, (std::map<int, QString>{{1, "M: 3"}, {2, "C: 2"}}));

    // The parents of box b are in 2b + 1 and 2b + 2, so the mother of box 1 is in box 4.
    Press("PgDown");
    EXPECT_EQ(view->SelectedBox(), 4);
    EXPECT_EQ(Text("spouseCombo"), "Kim REED-4");
}

TEST_F(InfoBoxTest, EveryWayOfDeselectingHidesItAndClearsTheCounts) {
    // Each way starts with box 15 selected, so ClickBox(15) is a second click on it, and PgUp
    // leaves the box for its arrow button. The false keeps the ModalBracket from bringing the
    // selection back, as it does by default.
    const std::function<void()> ways[] = {
        [&] { ClickBox(15); },           [&] { test::Click(*view, kNowhere); },
        [&] { Press("Space"); },         [&] { Press("Esc"); },
        [&] { Press("Tab Esc"); },       [&] { Press("PgUp"); },
        [&] { view->resize(900, 600); }, [&] { ModalBracket bracket(workspace, false); },
    };
    for (const auto& deselect : ways) {
        SCOPED_TRACE(&deselect - ways);
        ClickBox(15);
        ASSERT_TRUE(InfoBox().isVisible());
        deselect();
        EXPECT_EQ(view->SelectedBox(), kNoBox);
        EXPECT_FALSE(InfoBox().isVisible());
        EXPECT_EQ(panes[1] + panes[2], "");
        EXPECT_TRUE(view->hasFocus());
    }
}

TEST_F(InfoBoxTest, ItTouchesItsBoxAndStaysInsideTheView) {
    for (const QSize size : {QSize(800, 500), QSize(1920, 980)}) {
        view->resize(size);
        test::Settle();
        for (int box = 0; box < kBoxCount; ++box) {
            ClickBox(box);
            const QRect beside = view->Layout().BoxRect(box);
            const QRect info = InfoBox().geometry();
            EXPECT_TRUE(view->rect().contains(info)) << box;
            EXPECT_FALSE(info.intersects(beside)) << box;
            // Growing the box by one pixel upwards and downwards makes the two overlap, so they
            // touch along its top or bottom edge.
            EXPECT_TRUE(info.intersects(beside.adjusted(0, -1, 0, 1))) << box;
            EXPECT_EQ(info.height(), InfoBox().FullHeight());
        }
    }
}

TEST_F(InfoBoxTest, ChristeningAndBurialStandInAndLongPlacesAreFitted) {
    IndivRecord person = *korveld::ReadIndividual(1);
    // This birth has a place but no date, so the dated christening is shown instead.
    person.birth = Event(Date(), "Dover");
    person.christening = Event(Date(1850), "Deal");
    person.burial =
        Event(Date(1920, 12, 25), "Much Wenlock Way, Lower Slaughter, Worcestershire, Wales");
    person.baptism.date = Date(1930);
    person.endowment.date = Date(0, DATESTAT_INFANT);
    person.sealingToParents.date = Date(0, DATESTAT_BIC);
    Update(person);
    options.ShowVesk = true;
    ClickBox(0);

    EXPECT_EQ(Text("birthLabel") + Text("birthLine"), "C:1850 - Deal");
    EXPECT_EQ(Text("deathLabel"), "B:");
    // What fits in between depends on the font, so the pattern fixes the two ends and leaves the
    // middle open.
    EXPECT_THAT(Text("deathLine"), testing::MatchesRegex("25 Dec 1920 - M.*, Wales"));
    const auto& line = test::Child<QLabel>(*view, "deathLine");
    EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.width());
    // B comes from the baptism and P from the sealing with DATESTAT_BIC; DATESTAT_INFANT gives the
    // endowment no letter.
    EXPECT_EQ(Text("ordinanceLetters"), " - BP");
}

TEST_F(InfoBoxTest, TheMarriageLineTheLettersAndTheChildrenFollowTheChosenSpouse) {
    MarrRecord marriage = *korveld::ReadMarriage(1);
    marriage.sealing.date = Date(2001);
    Update(marriage);
    options.ShowVesk = true;
    ClickBox(1);
    EXPECT_EQ(Text("ordinanceLetters"), " - S");

    Press("Tab Down");
    EXPECT_EQ(view->SelectedBox(), 1);
    EXPECT_EQ(Text("marriageLine"), "1999 - Ely -- 32");
    EXPECT_EQ(Text("ordinanceLetters"), " - ");
    EXPECT_THAT(test::RowsOf(Children()), ElementsAre(" \tHal REED-66"));
    EXPECT_EQ(panes[2], "C: 1");
    // No dash is left hanging where the place is missing.
    Press("Down");
    EXPECT_EQ(Text("marriageLine"), "2005 -- 33");
}

TEST_F(InfoBoxTest, TabGoesRoundTheViewTheSpousesAndTheChildren) {
    MoveMouse(In(1));
    Press("Tab");
    EXPECT_TRUE(view->hasFocus());

    ClickBox(1);
    std::vector<std::string> stops;
    for (const char* key : {"Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}) {
        Press(key);
        stops.push_back(view->hasFocus() ? "view" : test::FocusName());
    }
    EXPECT_THAT(stops, ElementsAre("spouseCombo", "childrenList", "view", "childrenList",
                                   "spouseCombo", "view"));
}

TEST_F(InfoBoxTest, PickingARelativeKeepsTheHistoryOnlyAlongTheLineOnShow) {
    // With primary 2, box 7 holds RIN 16, whose child in the tree is 8. Going there passes 2 and
    // 4, which join the history, whereas a target off the line on show empties it, and the child
    // that we came from takes off its own entry.
    const struct {
        int32_t primary;
        int box;
        const char* keys;
        int32_t target;
        std::vector<int32_t> history;  // It starts as 63, 1.
    } cases[] = {
        {2, 0, "Tab Return", 3, {63, 1}},                // The primary's spouse.
        {2, 0, "Tab End Return", 2, {63, 1}},            // An unknown spouse.
        {2, 0, "Shift+Tab Return", 1, {63}},             // The child that we came from.
        {2, 0, "Shift+Tab Down Return", sibling, {}},    // Another child.
        {2, 1, "Shift+Tab Return", 2, {63, 1}},          // The primary.
        {2, 7, "Shift+Tab Return", 8, {63, 1, 2, 4}},    // The child in the tree.
        {2, 3, "Tab Return", 9, {63, 1, 2, 4}},          // The partner in the tree.
        {1, 1, "Tab Down Return", stepmother, {}},       // Another spouse.
        {1, 1, "Tab Down Tab Return", halfSibling, {}},  // Her child.
    };
    for (const auto& pick : cases) {
        SCOPED_TRACE(&pick - cases);
        workspace.history.Clear();
        workspace.history.Append({63, 1});
        workspace.Send(UM_GOTORIN{pick.primary});
        ClickBox(pick.box);
        Press(pick.keys);
        EXPECT_EQ(workspace.PrimaryRin(), pick.target);
        EXPECT_EQ(History(), pick.history);
    }
}

TEST_F(InfoBoxTest, ADoubleClickPicksASpouseOrAChild) {
    ClickBox(1);
    test::DoubleClick(Spouses(), Spouses().rect().center());
    EXPECT_EQ(workspace.PrimaryRin(), 3);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Box 0 now holds RIN 3, whose children are 1 and the sibling, in rows 0 and 1.
    ClickBox(0);
    test::DoubleClickRow(Children(), 1);
    EXPECT_EQ(workspace.PrimaryRin(), sibling);
    EXPECT_THAT(History(), IsEmpty());
    EXPECT_TRUE(view->hasFocus());
}

TEST_F(InfoBoxTest, AfterAModalCommandItComesBackUpToDateUnlessThePedigreeMoved) {
    ClickBox(1);
    Press("Shift+Tab");
    {
        const ModalBracket outer(workspace);
        { const ModalBracket inner(workspace); }
        // The end of the inner bracket must not bring the box back while the outer one is still
        // open.
        EXPECT_FALSE(InfoBox().isVisible());
        AddChild(1, AddPerson("New", "Reed", 'F'));
    }
    EXPECT_TRUE(InfoBox().isVisible());
    EXPECT_EQ(panes[2], "C: 3");
    EXPECT_EQ(test::FocusName(), "childrenList");
    {
        const ModalBracket bracket(workspace);
        workspace.Send(UM_GOTORIN{2});
    }
    EXPECT_FALSE(InfoBox().isVisible());
}

}  // namespace
}  // namespace marrowfen
