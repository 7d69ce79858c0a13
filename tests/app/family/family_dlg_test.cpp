/*
 * Works the family dialog as a user would, with keys and clicks, and checks the lines it shows,
 * the workspace history and the stored links. Open sends the wanted person to the workspace before
 * the dialog is built, since the dialog takes its place from there. Drive performs an action and
 * passes the dialogs that open to its visitors in turn, so one call can cover a person editor and
 * the marriage editor that follows it. Many expected texts contain record numbers, which follow
 * from the order in which the fixtures store people and marriages.
 */
#include "app/family/family_dlg.h"

#include <gmock/gmock.h>

#include "app/editors/individual_dlg.h"
#include "app/editors/marriage_dlg.h"
#include "app/family/marriage_list_dlg.h"
#include "app/family/order_dlg.h"
#include "app/family/person_line.h"
#include "app/model/family.h"
#include "app/model/workspace.h"
#include "app/search/find_record_dlg.h"
#include "corestore/korveld/database.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace marrowfen {
namespace {

using namespace test;
using korveld::ChildrenOf;
using korveld::MarriagesOf;
using korveld::ParentsOf;
using platform::Answer;
using sample::AddMarriage;
using sample::AddPerson;
using testing::ElementsAre;
using testing::IsEmpty;

// The returned function keeps only the pointer, so keys must outlive it, as a string literal does.
std::function<void()> Keys(const char* keys) {
    return [keys] { Press(keys); };
}

// A visitor that only types.
template <typename DialogClass>
std::function<void(DialogClass&)> Typing(const char* text) {
    return [text](DialogClass&) { Type(text); };
}

// Tabs forward to the control.
void TabTo(const std::string& name) {
    // The limit ends the search when the control cannot take the focus; the assertion below then
    // fails instead of the loop running for ever.
    constexpr int kMostControls = 40;
    for (int i = 0; i < kMostControls && FocusName() != name; ++i) Press("Tab");
    ASSERT_EQ(FocusName(), name);
}

class FamilyDialogTest : public DatabaseTest {
protected:
    FamilyDialogTest() { workspace.DatabaseOpened(directory); }

    void Open(int32_t rin) {
        workspace.Send(UM_GOTORIN{rin});
        dialog = std::make_unique<CFamilyDlg>(workspace, nullptr);
        Show(*dialog);
    }

    PersonLine& Line(const char* name) const { return Child<PersonLine>(*dialog, name); }
    QString Primary() const { return Line("primaryLine").Name(); }
    LineList& ChildList() const { return Child<LineList>(*dialog, "childrenList"); }
    bool IsEnabled(const char* name) const { return Child(*dialog, name).isEnabled(); }
    const std::vector<int32_t>& History() const { return workspace.history.Rins(); }

    Workspace workspace;
    // Declared after the workspace, so it is destroyed first: the dialog was built on that
    // workspace.
    std::unique_ptr<CFamilyDlg> dialog;
};

TEST_F(FamilyDialogTest, ThreeGenerationsAreEnteredAndCorrectedFromTheKeyboard) {
    // The numbers that the people receive in the order they are entered below.
    enum { kTom = 1, kJohn, kAnn, kEve, kMay, kNed, kSam };
    IndivRecord record = sample::Person("Tom", "Reed", 'M');
    record.birth = sample::Event(sample::Date(1850), "Dover, Kent");
    Open(AddPerson(record));
    // Builds a visitor for the person editor. Typing starts in the surname, so "\tJohn" keeps the
    // surname offered and fills in the given name, while "Hale\tAnn" replaces both. The place is
    // not typed but fetched with the ditto key passed in.
    const auto person = [](const char* names, const char* born, const char* placeDitto) {
        return [=](CIndividualDlg&) {
            Type(names);
            Press("Alt+B");
            Type(born);
            Press(QString("Tab ") + placeDitto + " Return");
        };
    };

    // A father needs a new marriage, so the marriage editor follows the person editor. The mother
    // added next joins that same marriage, and only one dialog opens for her.
    Drive(Keys("Alt+F"), person("\tJohn", "1820", "F7"), Typing<CMarriageDlg>("1845\tDeal\n"));
    Drive(Keys("Alt+O"), person("Hale\tAnn", "1825", "F8"));
    // This is marriage 2. F8 takes over the place of the marriage saved before it, which is why
    // "1875 - Deal" is expected below.
    Drive(Keys("Alt+A"), person("Lund\tEve", "1852", "Ctrl+F8"), [](CMarriageDlg&) {
        Type("1875\t");
        Press("F8 Return");
    });
    Drive(Keys("Alt+L"), person("\tMay", "1880", "Shift+F8"));
    Drive(Keys("Alt+L"), person("\tNed", "1878", "Alt+F8"));
    Drive(Keys("Alt+L"), person("\tSam", "1882", "Ctrl+D"));
    // The children were entered as May, Ned, Sam. Moving the second one up puts Ned first, in
    // order of birth.
    Drive(Keys("Alt+R"), [](COrderDlg&) { Press("Down Alt+O Space Return"); });
    EXPECT_THAT(RowsOf(ChildList()),
                ElementsAre(" \tNed REED-6\t1878", " \tMay REED-5\t1880", " \tSam REED-7\t1882"));

    host.answers = {Answer::Ok, Answer::Ok};
    // End selects Sam, the last child, and deleting him frees number 7. The next line unlinks Eve,
    // which leaves marriage 2 with its children but no wife.
    Press("Alt+N End Alt+D");
    Press("Alt+S Alt+U");
    // No declines the vacancy that Eve left, so Liz gets marriage 3 with Tom instead of a place in
    // marriage 2.
    host.answers = {Answer::No};
    Drive(Keys("Alt+A"), person("Cole\tLiz", "1860", "F7"), Typing<CMarriageDlg>("1890\n"));
    EXPECT_EQ(Line("spouseLine").Date(), "1890");
    Press("Esc");
    EXPECT_TRUE(dialog->NeedsReload());
    EXPECT_EQ(dialog->ResultRin(), kTom);

    Reopen();
    const int32_t liz = kSam;  // She has the number that he gave up.
    // Seven people were entered and one deleted, then Liz was added, which makes seven again.
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 7);
    EXPECT_EQ(ParentsOf(kTom).father, kJohn);
    EXPECT_EQ(ParentsOf(kTom).mother, kAnn);
    ASSERT_THAT(MarriagesOf(kTom), ElementsAre(2, 3));
    EXPECT_THAT(MarriagesOf(kEve), IsEmpty());
    EXPECT_THAT(MarriagesOf(liz), ElementsAre(3));
    EXPECT_THAT(ChildrenOf(2), ElementsAre(kNed, kMay));
    EXPECT_EQ(FormatDatePlace(LoadMarriage(2)->marriage), "1875 - Deal");
    const std::pair<int32_t, std::string> births[] = {{kJohn, "1820"}, {kAnn, "1825"},
                                                      {kEve, "1852"},  {kMay, "1880"},
                                                      {kNed, "1878"},  {liz, "1860"}};
    // Only Tom's place was ever typed, so each of the others must have got "Dover, Kent" through a
    // different ditto key.
    for (const auto& [rin, year] : births) {
        EXPECT_EQ(LoadIndividual(rin, Level::Detail)->GetBirthText(), year + " - Dover, Kent");
    }
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// Tom, his parents John and Ann, his sister Sue, and his two marriages.
class KnownFamilyTest : public FamilyDialogTest {
protected:
    // Members are initialised in this order, which gives Tom to May the numbers 1 to 6 and the
    // marriages 1 to 3. Tests use these numbers as literals, so a new record belongs at the end.
    // Tom's marriage without a wife comes first and is the one shown when he is opened.
    const int32_t tom = AddPerson("Tom", "Reed", 'M', 1850);
    const int32_t john = AddPerson("John", "Reed", 'M');
    const int32_t ann = AddPerson("Ann", "Hale", 'F');
    const int32_t sue = AddPerson("Sue", "Reed", 'F');
    const int32_t eve = AddPerson("Eve", "Lund", 'F');
    const int32_t may = AddPerson("May", "Reed", 'F');
    const int32_t parents = AddMarriage(john, ann, {tom, sue});
    const int32_t withoutWife = AddMarriage(tom, 0);
    const int32_t withEve = AddMarriage(tom, eve, {may}, sample::Event(sample::Date(1875)));
};

TEST_F(KnownFamilyTest, WalkingUpAndDownKeepsThePedigreesHistory) {
    IndivRecord record = *korveld::ReadIndividual(sue);
    record.christening = sample::Event(sample::Date(1853));
    sample::Update(record);
    Open(may);
    EXPECT_FALSE(Child(*dialog, "backButton").isVisible());
    EXPECT_FALSE(Child(*dialog, "motherButton").isVisible());
    // Going up from May leads to marriage 3, the one she was born into, although marriage 2 is
    // Tom's first.
    Click(Child(*dialog, "fatherButton"));
    EXPECT_EQ(TextOf(*dialog, "marriageButton"), "&Marriage - 3");
    DoubleClick(Line("motherLine"), {5, 5});
    EXPECT_THAT(History(), ElementsAre(may, tom));
    // Sue has no birth date, so her christening year stands in for it with a star. The sign beside
    // Tom marks the child the walk came from.
    EXPECT_THAT(RowsOf(ChildList()), ElementsAre("«\tTom REED-1\t1850", " \tSue REED-4\t*1853"));
    EXPECT_FALSE(IsEnabled("fatherLine") || IsEnabled("parentsMarriageButton"));
    Drive(Keys("Alt+R"), [](COrderDlg&) { Press("Return"); });
    EXPECT_THAT(RowsOf(ChildList()), ElementsAre("<\tTom REED-1\t1850", " \tSue REED-4\t*1853"));
    EXPECT_THAT(History(), ElementsAre(may, tom));

    Press("Alt+S Return");
    EXPECT_EQ(Primary(), "John REED-2");
    // Going down to Tom retraces the walk, so he is taken off the history and only May remains.
    Press("Alt+N Return");
    EXPECT_THAT(History(), ElementsAre(may));
    Click(Child(*dialog, "backButton"));
    EXPECT_EQ(Primary(), "May REED-6");

    Press("Tab Return Tab Return");
    // Two steps up from May lead to John again. Sue is not on the path that was walked, so going
    // down to her empties the history.
    DoubleClickRow(ChildList(), 1);
    EXPECT_EQ(Primary(), "Sue REED-4");
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(KnownFamilyTest, LookingWithoutMovingLeavesTheHistoryAsItWas) {
    // Send does nothing, so Open cannot move this view. The dialog therefore starts at the view's
    // current person, John, and Tom from its path joins May in the history. Closing without a move
    // takes Tom off again.
    struct View : WorkspaceView {
        void Send(const ViewMessage&) override {}
        ViewPosition Position() const override { return position; }
        ViewPosition position;
    } view;
    view.position = {.primaryRin = tom, .currentRin = john, .path = {tom}};
    workspace.SetView(&view);
    workspace.history.Push(may);
    Open(tom);
    EXPECT_EQ(Primary(), "John REED-2");
    EXPECT_THAT(History(), ElementsAre(may, tom));
    Click(Button(*dialog, "Close"));
    EXPECT_FALSE(dialog->NeedsReload());
    EXPECT_THAT(History(), ElementsAre(may));
}

TEST_F(KnownFamilyTest, AnotherMarriageIsChosenFromTheListAndPutFirst) {
    Open(tom);
    EXPECT_EQ(Line("spouseLine").Name(), "UNKNOWN");
    // With no wife and no children in the marriage, there is nothing to select or unlink.
    EXPECT_FALSE(IsEnabled("spouseLine") || IsEnabled("childrenList") || IsEnabled("unlinkButton"));
    TabTo("spousesButton");
    Press("Space Esc");
    EXPECT_EQ(Line("spouseLine").Name(), "UNKNOWN");
    // Each line selected is taken at once.
    TabTo("spousesButton");
    Press("Space Right");
    EXPECT_EQ(FocusName(), "spouseLine");
    EXPECT_EQ(Line("spouseLine").Name(), "Eve LUND-5");
    EXPECT_THAT(RowsOf(ChildList()), ElementsAre(" \tMay REED-6\t"));
    TabTo("spousesButton");
    Press("Space Up");
    EXPECT_EQ(Line("spouseLine").Name(), "UNKNOWN");
    TabTo("spousesButton");
    Press("Space Down");
    EXPECT_EQ(Line("spouseLine").Name(), "Eve LUND-5");

    Drive([&] { Click(Child(*dialog, "spouseOrderButton")); },
          [&](COrderDlg& order) {
              // Eve's marriage is the last of two, so moving it down leaves it at 2. Moving it up
              // makes it first, and that order is saved by the second Return, after the first one
              // fails.
              Click(Child(order, "downButton"));
              EXPECT_EQ(TextOf(order, "positionLabel"), "2");
              Click(Child(order, "upButton"));
              machine.FailAfter(0);
              Press("Return");
              EXPECT_TRUE(order.isVisible());
              Press("Return");
          });
    EXPECT_THAT(MarriagesOf(tom), ElementsAre(withEve, withoutWife));
    EXPECT_EQ(Line("spouseLine").Name(), "Eve LUND-5");
}

TEST_F(KnownFamilyTest, AnExistingManIsLinkedIntoTheMarriageOfHisThatLacksAWife) {
    const int32_t liz = AddPerson("Liz", "Cole", 'F');
    Open(liz);
    Drive(
        Keys("Alt+A"),
        [&](CIndividualDlg& editor) {
            EXPECT_EQ(editor.windowTitle(), "Add Spouse for Liz COLE-7");
            // Number 5 is Eve, and a spouse for Liz must be a man, so she is refused and the
            // editor stays open for another search. Number 1 is Tom.
            Drive(Keys("Alt+X"), Typing<CFindRecordDlg>("5\n"));
            EXPECT_THAT(host.TakeTexts(), ElementsAre("Individual must be Male"));
            Drive(Keys("Alt+X"), Typing<CFindRecordDlg>("1\n"));
            Press("Return");
        },
        [](CMarriageListDlg& list) {
            EXPECT_EQ(list.windowTitle(), "Marriages for Tom REED-1");
            // Only marriage 2 is offered, because Tom's other marriage already has a wife. Taking
            // it links Liz there without creating a marriage.
            EXPECT_THAT(RowsOf(Child<LineList>(list, "list")), ElementsAre("2\tUNKNOWN\t"));
            Press("Alt+U");
        });
    EXPECT_THAT(MarriagesOf(liz), ElementsAre(withoutWife));
    EXPECT_EQ(Line("spouseLine").Name(), "Tom REED-1");
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(KnownFamilyTest, ASpouseWhoCannotBeLinkedIsNotAddedEither) {
    // The marriages file is full, but for the vacancy in Tom's marriage without a wife.
    DLLCLOSEDBFILE();
    std::string marriages = ReadFile(DatabaseFile("marr2.dat"));
    constexpr size_t kMarriageSize = 28;
    // An unlinked record is all zeros but for its last byte. Copies are added until the file
    // reaches past record MAX_RECORD_NUMBER, counting from record 0 at the start.
    std::string unlinked(kMarriageSize, '\0');
    unlinked.back() = 'N';
    while (marriages.size() <= MAX_RECORD_NUMBER * unlinked.size()) marriages += unlinked;
    // Ten characters replace ten, so the records behind them keep their positions.
    marriages.replace(1, 10, "65535     ");
    WriteFile(DatabaseFile("marr2.dat"), marriages);
    Reopen();
    const Files before = FilesOf(directory);

    Open(tom);
    // No turns down the vacancy, which forces a new marriage, and the full file refuses that.
    host.answers = {Answer::No};
    Drive(Keys("Alt+A"), [](CIndividualDlg&) { Type("Cole\tLiz\n"); });
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(testing::StartsWith("Add this spouse"),
                            testing::StartsWith("The maximum number of marriages")));
    EXPECT_EQ(Line("spouseLine").Name(), "UNKNOWN");
    // May was stored last, so her number 6 is also the number of people. Liz must not have raised
    // it, even for a moment that lasts until the dialog closes.
    EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_INDIV), may);
    Press("Esc");
    Reopen();
    EXPECT_TRUE(FilesOf(directory) == before) << "the files changed";
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), may);
}

TEST_F(KnownFamilyTest, AMarriageWithoutPartnersIsShownAloneUntilOneWithASexIsAdded) {
    Open(sue);
    host.answers = {Answer::Ok, Answer::Ok, Answer::Ok};
    // The first Tab reaches the father's line, so John is unlinked first and Ann after him. The
    // third answer is for deleting Tom, the first child.
    Press("Tab Alt+U");
    EXPECT_FALSE(IsEnabled("fatherLine"));
    TabTo("motherLine");
    Press("Alt+U Tab Return");
    EXPECT_EQ(Primary(), "UNKNOWN");
    Press("Alt+N Alt+D");
    EXPECT_THAT(RowsOf(ChildList()), ElementsAre(" \tSue REED-4\t"));
    // Nobody is primary here, so the result is John, whose 2 is the lowest number left once Tom is
    // gone.
    EXPECT_EQ(dialog->ResultRin(), john);

    // Drops the earlier questions, so that TakeTexts returns only the refusal. With no partner to
    // go by, the editor cannot tell the sex of the new person and asks for it. Abe then receives
    // Tom's freed number 1.
    host.messages.clear();
    Drive(Keys("Alt+A"), [&](CIndividualDlg&) {
        Type("Reed\tAbe\n");
        EXPECT_THAT(host.TakeTexts(), ElementsAre("Individual must be Male or Female"));
        Press("Alt+M Return");
    });
    EXPECT_EQ(Primary(), "Abe REED-1");
    EXPECT_EQ(ParentsOf(sue).father, dialog->ResultRin());
}

TEST_F(KnownFamilyTest, EditingAChildKeepsItSelected) {
    Open(john);
    Drive(Keys("Alt+N Down Alt+I"), Typing<CIndividualDlg>("\tSusan\n"));
    EXPECT_EQ(RowsOf(ChildList())[1], " \tSusan REED-4\t");
    // Return acts on the selected child, so reaching Susan shows that the selection survived the
    // reload of the list.
    Press("Return");
    EXPECT_EQ(Primary(), "Susan REED-4");
}

TEST_F(KnownFamilyTest, SearchGoesToAMarriageWhichCanThenBeDeleted) {
    workspace.history.Push(may);
    Open(john);
    Drive(Keys("Alt+C"), [](CFindRecordDlg& find) {
        Press("Alt+M");
        Fill(Child(find, "numberEdit"), "3\n");
    });
    EXPECT_EQ(Line("spouseLine").Name(), "Eve LUND-5");
    // A jump by search is not a step of the walk, so May, who was pushed before, is dropped.
    EXPECT_THAT(History(), IsEmpty());

    host.answers = {Answer::Ok};
    Drive(Keys("Alt+M"), [](CMarriageDlg& editor) { Click(Button(editor, "Delete")); });
    // After marriage 3 is deleted, the dialog falls back to Tom's remaining marriage, which has no
    // children.
    EXPECT_EQ(TextOf(*dialog, "marriageButton"), "&Marriage - 2");
    EXPECT_THAT(RowsOf(ChildList()), IsEmpty());
}

TEST_F(FamilyDialogTest, DeletingThePrimaryMovesOnUntilNobodyIsLeft) {
    for (const char* given : {"Ann", "Bob", "Cy"}) AddPerson(given, "Reed", 0);
    host.answers.assign(3, Answer::Ok);
    // Starting from Bob, number 2, the dialog moves to the next higher number, 3. With none above
    // Cy it turns back to 1, and after Ann it closes with 0 as the result.
    Open(2);
    Press("Alt+D");
    EXPECT_EQ(Primary(), "Cy REED-3");
    Press("Alt+D");
    EXPECT_EQ(Primary(), "Ann REED-1");
    Press("Alt+D");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->NeedsReload());
    EXPECT_EQ(dialog->ResultRin(), 0);
}

}  // namespace
}  // namespace marrowfen
