#pragma once

#include <string>

namespace marrowfen {

// "Twenty-First", for 1 to 32767; else empty.
std::string NumberToWords(int number);

// For 1 to 4999; any other number is written in digits.
std::string RomanNumeral(int number, bool upperCase);

}  // namespace marrowfen
