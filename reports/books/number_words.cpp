/*
 * Spells numbers as English ordinals and as Roman numerals, both by working through tables from
 * the largest value down. Only the last word of an ordinal takes the ordinal form; the words
 * before it stay cardinal.
 */
#include "reports/books/number_words.h"

#include <cstdint>
#include <utility>

#include "platform/text.h"

namespace marrowfen {
namespace {

struct NumberWord {
    const char* cardinal;
    const char* ordinal;

    std::string Form(bool asCardinal) const { return asCardinal ? cardinal : ordinal; }
};

// From 1.
constexpr NumberWord kDigits[] = {
    {"One", "First"},     {"Two", "Second"},   {"Three", "Third"},
    {"Four", "Fourth"},   {"Five", "Fifth"},   {"Six", "Sixth"},
    {"Seven", "Seventh"}, {"Eight", "Eighth"}, {"Nine", "Ninth"},
};

// From 10.
constexpr NumberWord kTeens[] = {
    {"Ten", "Tenth"},           {"Eleven", "Eleventh"},       {"Twelve", "Twelfth"},
    {"Thirteen", "Thirteenth"}, {"Fourteen", "Fourteenth"},   {"Fifteen", "Fifteenth"},
    {"Sixteen", "Sixteenth"},   {"Seventeen", "Seventeenth"}, {"Eighteen", "Eighteenth"},
    {"Nineteen", "Nineteenth"},
};

// From 20.
constexpr NumberWord kTens[] = {
    {"Twenty", "Twentieth"}, {"Thirty", "Thirtieth"}, {"Forty", "Fortieth"},
    {"Fifty", "Fiftieth"},   {"Sixty", "Sixtieth"},   {"Seventy", "Seventieth"},
    {"Eighty", "Eightieth"}, {"Ninety", "Ninetieth"},
};

constexpr std::pair<int, const char*> kScales[] = {{1000, " Thousand"}, {100, " Hundred"}};

// Must stay in falling order. The subtractive pairs are entries of their own, so 1994 comes out as
// m, cm, xc, iv without special cases.
constexpr std::pair<int, const char*> kNumerals[] = {
    {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
    {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"},
};

constexpr int kHighestRoman = 4999;

// Only for 1 to 9, as 0 would point before the table.
std::string DigitWord(int digit, bool cardinal) {
    return kDigits[digit - 1].Form(cardinal);
}

// For 1 to 99.
std::string TensWord(int number, bool cardinal) {
    // For 21 as an ordinal, tens is 2 and units is 1, which gives "Twenty" + "-" + "First". 10 to
    // 19 have words of their own, and 30 has no second part.
    const int tens = number / 10;
    const int units = number % 10;
    if (tens == 0) return DigitWord(units, cardinal);
    if (tens == 1) return kTeens[units].Form(cardinal);
    if (units == 0) return kTens[tens - 2].Form(cardinal);
    return kTens[tens - 2].Form(true) + "-" + DigitWord(units, cardinal);
}

}  // namespace

std::string NumberToWords(int number) {
    if (number < 1 || number > INT16_MAX) return {};
    std::string words;
    for (const auto& [scale, name] : kScales) {
        if (number < scale) continue;
        // At most 32 thousands or 9 hundreds reach TensWord. 32767 gives "Thirty-Two Thousand",
        // then "Seven Hundred", then "Sixty-Seventh".
        words += TensWord(number / scale, true) + name;
        number %= scale;
        // Nothing follows, so the scale's name itself becomes the ordinal: 200 is "Two Hundredth".
        // Going on would pass 0 to TensWord.
        if (number == 0) return words + "th";
        words += ' ';
    }
    return words + TensWord(number, false);
}

std::string RomanNumeral(int number, bool upperCase) {
    if (number < 1 || number > kHighestRoman) return std::to_string(number);
    std::string numeral;
    for (const auto& [value, letters] : kNumerals) {
        // Repeats a letter as long as its value fits, so 4999 starts with four m.
        for (; number >= value; number -= value) numeral += letters;
    }
    return upperCase ? platform::AsciiUpper(numeral) : numeral;
}

}  // namespace marrowfen
