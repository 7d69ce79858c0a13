/*
 * Tests the family reunion list, which draws contact details from people's notes and writes them
 * to a text file. The fixture stores a founder and his marriage, AddSon adds children with tagged
 * notes, and Written makes the list and returns the file's bytes. FamReunType 0 gives a line of
 * name and phone number, 1 a block of name and address.
 */
#include "reports/lists/contact_list.h"

#include <gmock/gmock.h>

#include "app/model/options.h"
#include "platform/file.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using namespace marrowfen;
using namespace sample;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The children of one dead man.
class ContactListTest : public DatabaseTest {
protected:
    ContactListTest() {
        IndivRecord person = Person("Abe", "Reed", 'M');
        person.death.date = Date(1990);
        founder = AddPerson(person);
        family = AddMarriage(founder, 0);
        options.FamReunType = 0;
    }

    // Numbers follow the order of adding: the founder is 1, a first son 2 and his wife 3, so the
    // next son is 4. Null wifeNotes mean no wife at all, whereas an empty string would give a wife
    // without notes.
    void AddSon(const char* name, const std::string& notes, const char* wifeNotes = nullptr,
                int born = 0) {
        const int32_t son = AddPerson(name, "Reed", 'M', born);
        AddChild(family, son);
        SetNotes(son, notes);
        if (!wifeNotes) return;
        const int32_t wife = AddPerson("Ann", "Hale", 'F');
        SetNotes(wife, wifeNotes);
        AddMarriage(son, wife);
    }

    bool Write() { return WriteFamilyReunionList(path, founder, options); }
    // Writes the list anew on each call, so a test can change an option and compare again.
    std::string Written() {
        EXPECT_TRUE(Write());
        return ReadFile(path);
    }

    int32_t founder;
    int32_t family;
    AppOptions options;
    const std::string path = PathOf("contacts.lst");
};

// In UTF-8, with the columns counted in characters.
TEST_F(ContactListTest, ThePhoneListHasOneLineForEachPerson) {
    // The one byte \xE9 becomes two in the file, C3 A9, yet takes up a single column.
    AddSon("Ren\xE9", "Plays the fiddle.\r\n\r\nTELEPHONE: 555-0101");
    AddSon("Al", "TELEPHONE: +44 1632 960000 extension 12");
    AddSon("Bo", "CONTACT_NAME: " + std::string(60, 'b') + "\r\n\r\nTELEPHONE: 1\r\nor 2");
    AddSon("Cy", "MAILADDRESS: 1 Elm Row");
    // The order is that of the people's own names, so Bo comes between Al and Ren\xE9 although his
    // contact name is printed. Numbers are set flush right and cut to 20 characters, which ends
    // Al's at "exte". A single line break within a field turns into a blank, and Cy is left out
    // for want of a number.
    EXPECT_EQ(Written(),
              "REED, Al                                         +44 1632 960000 exte\r\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb               1 or 2\r\n"
              "REED, Ren\xC3\xA9                                                   555-0101\r\n");
    EXPECT_THAT(host.viewedFiles, ElementsAre(path));
}

TEST_F(ContactListTest, TheAddressListFallsBackOnTheSpouse) {
    options.FamReunType = 1;
    AddSon("Al", "MAILADDRESS: 1 Elm Row\r\nDover", "MAILADDRESS: Elsewhere");
    AddSon("Bo", "TELEPHONE: 555-0101", "MAILADDRESS: 2 Oak Lane");
    AddSon("Cy", "", "CONTACT_NAME: Ann and Cy\r\n\r\nMAILADDRESS: 3 Ash Way");
    // Name and address fall back separately: Dan keeps his own contact name and takes only the
    // address from Ann, while Cy above takes both from her.
    AddSon("Dan", "CONTACT_NAME: Danny", "CONTACT_NAME: Ann\r\n\r\nMAILADDRESS: 4 Yew Walk");
    AddSon("Ed",
           "CONTACT_NAME: M\xFCller-\xD8"
           "degaard\r\n\r\nMAILADDRESS: \xC5sgatan 5");
    EXPECT_EQ(Written(),
              "Al REED-2\r\n1 Elm Row\r\nDover\r\n\r\n"
              "Bo REED-4\r\n2 Oak Lane\r\n\r\n"
              "Ann and Cy\r\n3 Ash Way\r\n\r\n"
              "Danny\r\n4 Yew Walk\r\n\r\n"
              "M\xC3\xBCller-\xC3\x98"
              "degaard\r\n\xC3\x85sgatan 5\r\n\r\n");
}

// As an older database may hold one in the notes.
TEST_F(ContactListTest, AControlCharacterIsABlank) {
    options.FamReunType = 1;
    AddSon("Al", "CONTACT_NAME: Al\x1B[31m\x9D\r\n\r\nMAILADDRESS: 1 Elm\x07 Row\r\nDover\x7F");
    // Each control character gives exactly one blank, so the one before " Row" leaves two in a
    // row. The line break within the address stays, and \x9D counts as a control character though
    // it lies beyond ASCII.
    EXPECT_EQ(Written(), "Al [31m \r\n1 Elm  Row\r\nDover \r\n\r\n");
}

TEST_F(ContactListTest, NothingIsToldOfThoseWhoWantNoContact) {
    constexpr char kRefusingWife[] = "CONTACT_NAME: NC\r\n\r\nTELEPHONE: 555-0199";
    options.FamReunAll = true;
    // Born in 1950, Al would be listed by name alone if he had not refused. Case does not matter
    // in a refusal, and his wife's number is not used in his stead.
    AddSon("Al", "CONTACT_NAME: no CONTACT\r\n\r\nTELEPHONE: 555-0101", "TELEPHONE: 1", 1950);
    // A refusal counts in a second contact name too, and with blanks around it. Ed's "NC Reed" is
    // none, as the whole name has to match.
    AddSon("Bo", "CONTACT_NAME: Bo\r\n\r\nCONTACT_NAME:  nc ", nullptr, 1950);
    AddSon("Cy", "", kRefusingWife);
    AddSon("Dan", "CONTACT_NAME: Danny", kRefusingWife, 1950);
    AddSon("Ed", "CONTACT_NAME: NC Reed", nullptr, 1950);
    EXPECT_EQ(Written(), "Danny\r\nNC Reed\r\n");
}

TEST_F(ContactListTest, TheGrownUpCanBeListedByNameAlone) {
    // The year itself is excluded: 1979 is listed and 1980 is not. Cy, who has no date, is left
    // out, while Di's christening in 1975 stands in for her birth.
    options.FamReunYr = 1980;
    AddSon("Al", "", nullptr, 1979);
    AddSon("Bo", "", nullptr, 1980);
    AddSon("Cy", "");
    IndivRecord christened = Person("Di", "Reed", 'F');
    christened.christening.date = Date(1975);
    AddChild(family, AddPerson(christened));

    EXPECT_EQ(Written(), "");
    options.FamReunAll = true;
    EXPECT_EQ(Written(), "REED, Al\r\nREED, Di\r\n");
    options.FamReunType = 1;
    // An address that is empty still takes up its line, ahead of the blank line that ends each
    // block.
    EXPECT_EQ(Written(), "Al REED-2\r\n\r\n\r\nDi REED-5\r\n\r\n\r\n");
}

TEST_F(ContactListTest, AListThatIsNotWholeIsReportedAndNeitherShownNorKept) {
    AddSon("Al", "TELEPHONE: 555-0101");
    machine.FailAfter(1, SimulatedMachine::Fault::Once, "contacts");
    EXPECT_FALSE(Write());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("The list could not be written.")));
    EXPECT_FALSE(platform::ReadWholeFile(path));

    // Denied access is a separate case with its own message. The empty viewedFiles at the end
    // covers both failures.
    machine.Deny("contacts");
    EXPECT_FALSE(Write());
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("List File")));
    EXPECT_THAT(host.viewedFiles, IsEmpty());
}

}  // namespace
}  // namespace test
