/*
 * Moves through the pedigree by mouse, arrow buttons, keys and UM_GOTORIN, and checks who is
 * primary, where the focus lies and what the history holds. A move up the tree appends the people
 * passed on the way to the history, and the Back button or the Left key in box 0 returns to them
 * from the end. Expected numbers follow from the fixture's rule that the parents of RIN n are 2n
 * and 2n + 1.
 */
#include <QTest>

#include "app/pedigree/pedigree_painter.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "tests/app/pedigree/view_fixture.h"

namespace marrowfen {
namespace {

using test::Press;
using testing::ElementsAre;
using testing::IsEmpty;
using Navigation = ViewTest;

void Delete(int32_t rin) {
    ASSERT_EQ(DLLUNLINKRIN(rin, STORE_INDIV), 0);
    ASSERT_EQ(DLLDELETERECORD(rin, STORE_INDIV), 1);
}

TEST(GenerationLabels, TakeTheirEnglishEndings) {
    for (const char* label : {"1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th"}) {
        EXPECT_EQ(GenerationLabel(std::stoi(label)), label);
    }
}

TEST_F(Navigation, ADoubleClickGoesUpAndTheBackButtonComesDownTheSameWay) {
    EXPECT_FALSE(BackButton().isVisible());
    DoubleClickBox(0);
    EXPECT_THAT(History(), IsEmpty());

    DoubleClickBox(9);
    EXPECT_EQ(workspace.PrimaryRin(), 10);
    EXPECT_EQ(workspace.CurrentMrin(), 5);
    EXPECT_THAT(History(), ElementsAre(1, 2, 5));
    // Box 6 is the mother's mother: 10, 21, 43. Box 7 would hold RIN 80, beyond the 63 people.
    EXPECT_EQ(view->Tree().RinAt(6), 43);
    EXPECT_EQ(view->Tree().At(7), nullptr);
    EXPECT_FALSE(InfoBox().isVisible());

    for (const int32_t rin : {5, 2, 1}) {
        test::Click(BackButton());
        EXPECT_EQ(workspace.PrimaryRin(), rin);
    }
    EXPECT_FALSE(BackButton().isVisible());
}

TEST_F(Navigation, AnArrowMovesOneGenerationAndTheFocusToTheParentThatItShowed) {
    test::Click(Arrow(18));
    EXPECT_EQ(workspace.PrimaryRin(), 2);
    // Arrow 18 belongs to RIN 19, whose father is 38. The line to him runs 1, 2, 4, 9, 19, 38, so
    // one step makes 2 the primary, and four generations above 2 he lies in box 21.
    EXPECT_EQ(view->Focus(), FocusItem{21});
    EXPECT_EQ(workspace.CurrentRin(), 2 * 19);
    EXPECT_FALSE(Arrow(18).isVisible());

    Delete(2 * 24);
    test::Click(BackButton());
    test::Click(Arrow(23));
    EXPECT_EQ(workspace.PrimaryRin(), 3);
    // RIN 24 has lost the father, 48, so the focus goes to the mother, 49.
    EXPECT_EQ(workspace.CurrentRin(), 2 * 24 + 1);
    EXPECT_THAT(History(), ElementsAre(1));
}

TEST_F(Navigation, KeysMoveTheFocusPastEmptyBoxesAndMissingArrows) {
    for (const int32_t rin : {6, 34, 35}) Delete(rin);  // Box 5, and both parents of box 16.
    // The keys are directions, as on the numeric pad: PgUp and PgDown lead up or down to the
    // right, Home and End up or down to the left. A father lies above his child, so End leads from
    // him to the child and Home goes nowhere; for a mother it is the reverse. A true marks the
    // arrow button beside the box.
    const std::pair<const char*, FocusItem> cases[] = {
        {"Up Home End Left", {0}},
        {"PgUp PgDown", {4}},
        {"PgUp Home", {1}},
        {"PgUp End", {0}},
        {"PgDown End", {2}},
        {"PgDown Home", {0}},
        {"PgDown PgUp", {2}},
        {"PgDown Right", {6}},
        {"PgDown Right Up", {4}},
        {"PgUp PgDown Down", {6}},
        {"Right Right Left", {1}},
        {"Right Right Right Right PgDown", {15, true}},
        {"Right Right Right Right PgUp Up", {15, true}},
        {"Right Right Right Right PgUp Down", {17, true}},
        {"Right Right Right Right PgUp Down End", {17}},
        {"Right Right Right Right Down Right PgUp", {16}},
        {"PgDown PgDown PgDown PgDown Down", {30}},
        {"Num+9 Num+3 Num+6 Num+2 Num+8 Num+4 Num+7 Num+1 Num+3 9", {2}},
    };
    for (const auto& [keys, focus] : cases) {
        workspace.Send(UM_GOTORIN{1});
        Press(keys);
        EXPECT_EQ(view->Focus(), focus) << keys;
        EXPECT_EQ(workspace.PrimaryRin(), 1) << keys;
    }
    EXPECT_FALSE(Arrow(16).isVisible());
}

TEST_F(Navigation, KeysPressTheButtons) {
    // The keys pressed first reach box 23, in the last column. There Right presses the arrow at
    // once, while PgUp puts the focus on it and the second key presses it. RIN 48 is then in box
    // 15, so four Lefts reach box 0 and the fifth goes back.
    for (const char* keys : {"Right", "PgUp Space", "PgUp Return", "PgUp PgUp", "PgUp PgDown"}) {
        Press("PgDown Right Right Right");
        Press(keys);
        EXPECT_EQ(workspace.PrimaryRin(), 3) << keys;
        Press("Left Left Left Left Left");
        EXPECT_EQ(workspace.PrimaryRin(), 1) << keys;
    }
}

TEST_F(Navigation, EnterActsOnlyWhenItAlsoWentDownInTheView) {
    Press("PgUp PgDown");
    // A release whose press went elsewhere, for instance to a dialog that closed on it, must not
    // count.
    QTest::keyRelease(view.get(), Qt::Key_Return);
    EXPECT_EQ(workspace.PrimaryRin(), 1);
    Press("Return");
    EXPECT_EQ(workspace.PrimaryRin(), 5);
    EXPECT_THAT(History(), ElementsAre(1, 2));
}

TEST_F(Navigation, GoingBackPassesOverWhoeverHasBeenDeleted) {
    DoubleClickBox(9);
    Delete(5);
    Delete(1);
    Press("Left");
    // The history was 1, 2, 5. With 5 and 1 gone, the first Left skips to 2 and the second finds
    // nobody.
    EXPECT_EQ(workspace.PrimaryRin(), 2);
    Press("Left");
    EXPECT_EQ(workspace.PrimaryRin(), 2);
    EXPECT_FALSE(BackButton().isVisible());
}

TEST_F(Navigation, GoToFindsTheNearestPersonAndKeepsTheHistoryUnlessAsked) {
    DoubleClickBox(1);
    Delete(7);
    workspace.Send(UM_GOTORIN{7});
    EXPECT_EQ(workspace.PrimaryRin(), 8);
    EXPECT_THAT(History(), ElementsAre(1));

    workspace.Send(UM_GOTORIN{.rin = 500, .resetHistory = true});
    EXPECT_EQ(workspace.PrimaryRin(), kPeople);
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(Navigation, ABlankViewIgnoresInputAndRecordsNobody) {
    options.StartRinType = START_LAST_SHOWN;
    options.StartRin = 9;
    DoubleClickBox(1);
    workspace.Send(UM_GOTORIN{0});
    Press("Right Down Space Return Left Tab");
    DoubleClickBox(1);
    EXPECT_EQ(workspace.CurrentRin(), 0);
    EXPECT_EQ(view->SelectedBox(), kNoBox);
    EXPECT_FALSE(BackButton().isVisible() || Arrow(15).isVisible());
    view.reset();
    // By the time a view is gone its primary has been stored, as the next test reads back; a blank
    // view has none, so the 9 stays.
    EXPECT_EQ(options.StartRin, 9);
}

TEST_F(Navigation, TheNextStartShowsTheLastPrimary) {
    options.StartRinType = START_LAST_SHOWN;
    DoubleClickBox(4);
    view.reset();
    Workspace next;
    next.DatabaseOpened(directory);
    EXPECT_EQ(CThessaView(next).Position().primaryRin, 5);
}

TEST_F(Navigation, SomebodyWhoIsHisOwnAncestorJustComesRoundAgain) {
    sample::AddChild(1, 4);  // RIN 2 becomes the father of his own father.
    workspace.Send(UM_GOTORIN{2});
    // The line of fathers now runs 2, 4, 2, 4, so ten steps end at 2 again, and box 15, four
    // generations up, holds 2 as well.
    for (int step = 0; step < 10; ++step) test::Click(Arrow(15));
    EXPECT_EQ(workspace.history.Size(), 10);
    EXPECT_EQ(workspace.PrimaryRin(), 2);
    EXPECT_EQ(view->Tree().RinAt(15), 2);
}

TEST_F(Navigation, AnEditedPersonIsDrawnAgainInPlace) {
    // Keeps the floating box out of the two pictures that are compared.
    options.FloaterOpt = INFOBOX_NONE;
    Press("PgDown");
    const QImage before = view->grab().toImage();
    sample::SetNotes(3, "A note");
    workspace.Send(UM_UPDATEINDIVIDUAL{3});
    const QImage after = view->grab().toImage();

    const auto changed = [&](int box) {
        const QRect rect = view->Layout().BoxRect(box);
        return before.copy(rect) != after.copy(rect);
    };
    EXPECT_TRUE(changed(2));
    EXPECT_FALSE(changed(1));
    EXPECT_EQ(workspace.CurrentMrin(), 1);
    EXPECT_THAT(workspace.Position().path, ElementsAre(1));
}

}  // namespace
}  // namespace marrowfen
