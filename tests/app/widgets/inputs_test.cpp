#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>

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

    ScriptedHost host;
    Input input;
};

using Inputs = testing::Types<StoredLineEdit, StoredTextEdit>;
TYPED_TEST_SUITE(StoredInputTest, Inputs);

TYPED_TEST(StoredInputTest, RefusesTypedAndPastedCharactersThatCannotBeStored) {
    Type("Šoë Łuk€");
    QApplication::clipboard()->setText("a😀");
    Press("Ctrl+V");

    EXPECT_EQ(this->input.Stored(), "\x8Ao\xEB uk\x80");
    EXPECT_THAT(this->host.TakeTexts(), ElementsAre(HasSubstr("Ł"), HasSubstr("😀")));
}

TYPED_TEST(StoredInputTest, GivesBackEveryStoredCharacter) {
    std::string stored;
    for (int byte = ' '; byte <= 0xFF; ++byte) stored += static_cast<char>(byte);
    this->input.SetStored(stored);
    EXPECT_EQ(this->input.Stored(), stored);
}

TEST(StoredTextEditTest, EndsLinesWithCrLf) {
    StoredTextEdit edit;
    Show(edit);
    edit.SetStored("one\r\n\r\ntwo");
    Press("Ctrl+End Return Shift+Return");
    EXPECT_EQ(edit.Stored(), "one\r\n\r\ntwo\r\n\r\n");
}

TEST(FormValuesTest, ANumberMustBeWholeAndInRange) {
    ScriptedHost host;
    QLineEdit edit;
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
