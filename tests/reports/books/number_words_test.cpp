/*
 * Compares ordinal words and Roman numerals with a table of edge cases: zero has no ordinal and
 * stays a digit, 4999 still has a numeral, and 32005 falls back to digits.
 */
#include "reports/books/number_words.h"

#include <gtest/gtest.h>

namespace marrowfen {
namespace {

TEST(NumberWords, OrdinalsAndNumerals) {
    const struct {
        int number;
        const char* words;
        const char* numeral;
    } kCases[] = {
        {0, "", "0"},
        {1, "First", "i"},
        {14, "Fourteenth", "xiv"},
        {21, "Twenty-First", "xxi"},
        {49, "Forty-Ninth", "xlix"},
        {60, "Sixtieth", "lx"},
        {100, "One Hundredth", "c"},
        {112, "One Hundred Twelfth", "cxii"},
        {1000, "One Thousandth", "m"},
        {4999, "Four Thousand Nine Hundred Ninety-Ninth", "mmmmcmxcix"},
        {32005, "Thirty-Two Thousand Fifth", "32005"},
    };
    for (const auto& [number, words, numeral] : kCases) {
        EXPECT_EQ(NumberToWords(number), words);
        EXPECT_EQ(RomanNumeral(number, false), numeral);
    }
    // Each of 400, 40 and 4 takes a subtractive pair: M, CD, XL, IV.
    EXPECT_EQ(RomanNumeral(1444, true), "MCDXLIV");
}

}  // namespace
}  // namespace marrowfen
