/*
 * Fills line edits and radio buttons from ints and reads them back. ReadIfEnabled() goes through
 * ReadNumberInto() to ReadNumber(), where the range is checked and the user warned.
 */
#include "app/widgets/form_values.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>

#include "platform/host.h"
#include "platform/text.h"
#include "res/strings/common.h"

namespace marrowfen {

void ShowNumber(QLineEdit* edit, int number) {
    edit->setText(QString::number(number));
}

std::optional<int> ReadNumber(QLineEdit* edit, int lowest, int highest) {
    bool isNumber = false;
    const int number = edit->text().toInt(&isNumber);
    if (isNumber && number >= lowest && number <= highest) return number;

    platform::Warn(platform::Format(text::kEnterIntegerBetween, lowest, highest));
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

bool ReadNumberInto(int& number, QLineEdit* edit, int lowest, int highest) {
    const std::optional<int> entered = ReadNumber(edit, lowest, highest);
    if (entered) number = *entered;
    return entered.has_value();
}

bool ReadIfEnabled(int& number, QLineEdit* edit, int lowest, int highest) {
    // A disabled field counts as success and leaves number untouched, so a chain of && goes on
    // past it.
    return !edit->isEnabled() || ReadNumberInto(number, edit, lowest, highest);
}

void ShowChoice(Choices choices, int value) {
    const bool known = value >= 0 && value < std::ssize(choices);
    // The list must not be empty, since index 0 is the fallback: with three buttons, 3 and -1 both
    // check the first.
    choices.begin()[known ? value : 0]->setChecked(true);
}

int ReadChoice(Choices choices) {
    const auto* checked = std::ranges::find_if(choices, &QAbstractButton::isChecked);
    // With none checked the result is 0, as for the first button.
    return checked == choices.end() ? 0 : static_cast<int>(checked - choices.begin());
}

}  // namespace marrowfen
