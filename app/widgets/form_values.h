// Moves numbers and choices into and out of a form's controls.
#pragma once

#include <initializer_list>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace marrowfen {

void ShowNumber(QLineEdit* edit, int number);
// When the field holds no whole number in that range, says so and puts the focus on it.
std::optional<int> ReadNumber(QLineEdit* edit, int lowest, int highest);
// The same, for reading several fields in one condition. False leaves the number as it was.
bool ReadNumberInto(int& number, QLineEdit* edit, int lowest, int highest);
// Passes over a field that is greyed out, which plays no part and cannot be put right.
bool ReadIfEnabled(int& number, QLineEdit* edit, int lowest, int highest);

// Radio buttons that stand for the values 0, 1, 2 ... Any other value shows as the first.
using Choices = std::initializer_list<QAbstractButton*>;
void ShowChoice(Choices choices, int value);
int ReadChoice(Choices choices);

}  // namespace marrowfen
