/*
 * Drives StoredLineEdit and StoredTextEdit with key presses, pastes, input-method text and direct
 * calls, and checks the bytes that Stored() gives back and the messages that reach the host. What
 * both inputs must do runs as a typed suite, once for each class; the plain tests take up line
 * ends and control characters, where the two differ. The last test checks the range of a number
 * read from a plain line edit.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <type_traits>

#include "app/widgets/form_values.h"
#include "app/widgets/stored_inputs.h"
#include "tests/qt_support/input.h"
#include "tests/support/scripted_host.h"

namespace marrowfen {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

template <typename Input>
class StoredInputTest : public testing::Test {
protected:
    StoredInputTest() { Show(input); }

    // Declared before the input, so it exists before the input is made and outlives it.
    ScriptedHost host;
    Input input;
};

using Inputs = testing::Types<StoredLineEdit, StoredTextEdit>;
TYPED_TEST_SUITE(StoredInputTest, Inputs);

TYPED_TEST(StoredInputTest, RefusesTypedAndPastedCharactersThatCannotBeStored) {
    Type("Šoë Łuk€");
    QApplication::clipboard()->setText("a😀");
    Press("Ctrl+V");

    // Typing loses just the Ł, but the paste is refused whole: its a is missing too. Š, ë and €
    // are the single bytes 8A, EB and 80 in Windows-1252.
    EXPECT_EQ(this->input.Stored(), "\x8Ao\xEB uk\x80");
    EXPECT_THAT(this->host.TakeTexts(), ElementsAre(HasSubstr("Ł"), HasSubstr("😀")));
}

TYPED_TEST(StoredInputTest, GivesBackEveryStoredCharacter) {
    std::string stored;
    for (int byte = ' '; byte <= 0xFF; ++byte) stored += static_cast<char>(byte);
    this->input.SetStored(stored);
    // Of these, DEL and the five bytes that Windows-1252 leaves unassigned are control characters.
    if (std::is_same_v<TypeParam, StoredTextEdit>) {
        for (const int control : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) stored[control - ' '] = ' ';
    }
    EXPECT_EQ(this->input.Stored(), stored);
}

TEST(StoredTextEditTest, EndsLinesWithCrLf) {
    StoredTextEdit edit;
    Show(edit);
    edit.SetStored("one\r\n\r\ntwo");
    // Shift+Return, which makes a line separator within a paragraph in Qt's editors, must be
    // stored as CR LF too.
    Press("Ctrl+End Return Shift+Return");
    EXPECT_EQ(edit.Stored(), "one\r\n\r\ntwo\r\n\r\n");
}

// Of the control characters, it holds tabs and line breaks only.
TEST(StoredTextEditTest, RefusesTypedControlCharactersAndBlanksPastedOnes) {
    ScriptedHost host;
    StoredTextEdit edit;
    Show(edit);
    Type("a\x07\x1B\x7F\u009D\tb");
    QInputMethodEvent composed;
    composed.setCommitString("c\x07");
    QApplication::sendEvent(&edit, &composed);
    Settle();
    // The commit is refused whole, its c included, and typing and commit together bring one
    // message.
    EXPECT_EQ(edit.Stored(), "a\tb");
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("(code 7) cannot be stored.\nOf the")));

    QApplication::clipboard()->setText("\x1B[1mx\x08\ty\r\nz\x02\x0B\x0C\x1C\x7F\u0081\u0090");
    Press("Ctrl+V");
    EXPECT_EQ(edit.Stored(), "a\tb [1mx \ty\r\nz       ");
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre("Control characters (codes 2, 8, 11, 12, 27, 28, 127, 129 and 144) "
                            "cannot be stored.\nEach one in the pasted text is now a blank."));

    // Those that an older database holds show as blanks.
    edit.SetStored("old\x1B[31m\x8F\r\n\r\nred");
    // The blank and the ! land in front, because the cursor is at the start after SetStored().
    edit.InsertStored("\x07!");
    EXPECT_EQ(edit.Stored(), " !old [31m \r\n\r\nred");
    EXPECT_THAT(host.TakeTexts(), ElementsAre());
}

TEST(StoredLineEditTest, BlanksPastedControlCharactersAndKeepsThoseItHeld) {
    ScriptedHost host;
    StoredLineEdit edit;
    Show(edit);
    edit.SetStored("Old\x1B");
    Press("End");
    Type("r");
    // The literal is split because \x07b would be read as one longer hex escape.
    QApplication::clipboard()->setText(
        "a\x07"
        "b\x0C"
        "c\x1B"
        "d\te\r\n");
    Press("Ctrl+V");
    Settle();
    // The escape that was held stays, while the pasted CR and LF become a blank each without being
    // named in the message.
    EXPECT_EQ(edit.Stored(), "Old\x1Bra b c d\te  ");
    EXPECT_THAT(host.TakeTexts(), ElementsAre("Control characters (codes 7, 12 and 27) cannot be "
                                              "stored.\nEach one in the pasted text is now a "
                                              "blank."));
    QApplication::clipboard()->setText("\u0081");
    Press("Home Ctrl+V");
    Settle();
    EXPECT_EQ(edit.Stored(), " Old\x1Bra b c d\te  ");
    EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("(code 129) cannot be stored.")));
}

TEST(FormValuesTest, ANumberMustBeWholeAndInRange) {
    ScriptedHost host;
    QLineEdit edit;
    // 0 and 200 lie just outside the range, and the last one is too large for 32 bits.
    for (const char* refused : {"", "0", "200", "1.5", "7x", "99999999999"}) {
        edit.setText(refused);
        EXPECT_EQ(ReadNumber(&edit, 1, 199), std::nullopt) << refused;
        EXPECT_THAT(host.TakeTexts(), ElementsAre("Please enter an integer between 1 and 199."));
    }
    edit.setText(" 199 ");
    EXPECT_EQ(ReadNumber(&edit, 1, 199), 199);
}

}  // namespace
}  // namespace marrowfen
