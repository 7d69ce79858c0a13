/*
 * Checks the reading and printing of dates against each other. Most cases go through Canonical,
 * which parses a typed text and prints the result, so one string shows both what was understood
 * and how it is written. The kind of date decides which status words and double years are allowed.
 * A status is kept as a code above 12 in the month field, which is why the tests build and read it
 * there.
 */
#include "app/model/date.h"

#include <gtest/gtest.h>

#include <vector>

namespace marrowfen {
namespace {

// Keeps a refused text, "invalid", apart from an empty one, which is a valid date that prints as
// nothing.
std::string Canonical(std::string_view text, DateKind kind = DATEKIND_EVENT) {
    const std::optional<DateValue> date = ParseDate(text, kind);
    return date ? FormatDate(*date) : "invalid";
}

TEST(FormatDate, PrintsThePiecesThatAreThere) {
    EXPECT_EQ(FormatDate(kNoDate), "");
    EXPECT_EQ(FormatDate(DateValue{}), "");
    EXPECT_EQ(FormatDate({1850, 3, 12, 0, QUAL_NONE}), "12 Mar 1850");
    // The fourth piece is the distance to the second year: 1750 and 1 print as 1750/1751.
    EXPECT_EQ(FormatDate({1750, 0, 0, 1, QUAL_ABOUT}), "Abt 1750/1751");
    EXPECT_EQ(FormatDate({1750, 0, 0, 0, QUAL_BEFORE}, korveld::DATESTYLE_LONG), "Before 1750");
    // Without a year the qualifier is dropped, and a status code hides the year, day and qualifier
    // around it. A code past the last one prints as question marks.
    EXPECT_EQ(FormatDate({0, 3, 0, 0, QUAL_ABOUT}), "Mar");
    EXPECT_EQ(FormatDate({1850, DATESTAT_SUBMITTED, 1, 0, QUAL_ABOUT}), "Submitted");
    EXPECT_EQ(FormatDate({0, DATESTAT_PRE1970 + 1, 0, 0, QUAL_NONE}), "???");
}

TEST(ParseDate, AcceptsTheUsualWaysOfWritingADate) {
    // Bare numbers are read month first, so "3 15" is 15 March. A short second year replaces the
    // last digits of the first: 1799/800 becomes 1800. "29 feb" passes without a year, as some
    // years have that day.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"15 march, 1850", "15 Mar 1850"},
        {"Mar. 15 1850", "15 Mar 1850"},
        {"3/15/1850", "15 Mar 1850"},
        {"3 1850", "Mar 1850"},
        {"mar 1850", "Mar 1850"},
        {"3 15", "15 Mar"},
        {"29 feb", "29 Feb"},
        {"29 feb 2000", "29 Feb 2000"},
        {"jul", "Jul"},
        {"augu", "Aug"},
        {"july 4 1850", "4 Jul 1850"},
        {"sept. 15 1850", "15 Sep 1850"},
        {"n", "Nov"},
        {"dec", "Dec"},
        {"100", "100"},
        {"before 2047", "Bef 2047"},
        {"about 1 jan 1900", "Abt 1 Jan 1900"},
        {"aft 1750/1", "Aft 1750/1751"},
        {"abt 1750/51", "Abt 1750/1751"},
        {"5 feb 1799/800", "5 Feb 1799/1800"},
        {"1700/1955", "1700/1955"},
        {"see n", "See Notes"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(Canonical(typed), shown) << typed;
        // What is printed must also be accepted as input and come back unchanged.
        EXPECT_EQ(Canonical(shown), shown);
    }
}

TEST(ParseDate, RefusesWhatIsNoDate) {
    // Many of these are near misses of accepted texts: 050 and 2048 lie just outside the years 100
    // to 2047, and "ju" may be June or July. 67386 is 65536 + 1850, so it would pass as 1850 if it
    // were cut to 16 bits before the range is checked. In 1759/0 the second year would be 1750,
    // before the first.
    for (const char* typed : {" ",         "bef",         "15",          "ju",
                              "de",        "dece",        "xyz",         "be 1850",
                              "050",       "2048",        "67386",       "99999999999999999999999",
                              "15 mar 99", "15 3 1850",   "0 mar 1850",  "29 feb 1900",
                              "30 feb",    "31 apr 1850", "45 mar 1850", "mar 32",
                              "1850 mar",  "1750-51",     "1750 51",     "1751/50",
                              "1750/50",   "1759/0",      "1750/51/52",  "julian 1401",
                              "junior",    "maybe 1850",  "augu 1850",   "3 jun1850"}) {
        EXPECT_EQ(Canonical(typed), "invalid") << typed;
    }
}

TEST(ParseDate, RefusesADoubleYearThatCouldNotBeStored) {
    // The distance is 256, one more than a byte holds; 1700/1955, with 255, is accepted above.
    EXPECT_EQ(Canonical("1700/1956"), "invalid");
    EXPECT_EQ(Canonical("1750/51", DATEKIND_DEATH), "1750/1751");
    // These kinds take no double year at all, however small the distance.
    for (const DateKind kind : {DATEKIND_BAPTENDOW, DATEKIND_SEALPARENTS, DATEKIND_SEALSPOUSE}) {
        EXPECT_EQ(Canonical("1750/51", kind), "invalid");
    }
}

TEST(ParseDate, EachFieldReadsBackItsOwnStatusWordsOnly) {
    const std::pair<DateKind, std::vector<int>> fields[] = {
        {DATEKIND_EVENT, {13}},
        {DATEKIND_BAPTENDOW, {13, 14, 15, 16, 17, 19, 20, 24, 25, 29}},
        {DATEKIND_SEALPARENTS, {13, 14, 15, 16, 17, 19, 22, 23, 25, 29}},
        {DATEKIND_SEALSPOUSE, {13, 14, 15, 16, 17, 18, 21, 22, 25, 29}},
        {DATEKIND_MARRIAGE, {13, 28}},
        {DATEKIND_DEATH, {13, 19, 20, 24, 26, 27}},
    };
    for (const auto& [kind, allowed] : fields) {
        std::vector<int> accepted;
        for (int16_t code = DATESTAT_SEENOTES; code <= DATESTAT_PRE1970; ++code) {
            // Prints each code and reads the text back under this kind. The month that returns is
            // collected, so a word read as some other status shows up too.
            const auto date = ParseDate(FormatDate({.month = code}), kind);
            if (date) accepted.push_back(date->month);
        }
        EXPECT_EQ(accepted, allowed) << kind;
    }
}

TEST(ParseDate, CompletesShortenedStatusWords) {
    // The year after a status word is dropped.
    EXPECT_EQ(Canonical("sub 1990", DATEKIND_BAPTENDOW), "Submitted");
    EXPECT_EQ(Canonical("i", DATEKIND_BAPTENDOW), "Infant");
    EXPECT_EQ(Canonical("p", DATEKIND_BAPTENDOW), "Pre-1970");
    EXPECT_EQ(Canonical("c", DATEKIND_BAPTENDOW), "invalid");
    EXPECT_EQ(Canonical("b", DATEKIND_SEALPARENTS), "BIC");
    EXPECT_EQ(Canonical("dns c", DATEKIND_SEALSPOUSE), "DNS/CAN");
    // An unknown second word falls back to plain DNS, whereas "dns c" is completed to DNS/CAN.
    EXPECT_EQ(Canonical("dns x", DATEKIND_SEALSPOUSE), "DNS");
    EXPECT_EQ(Canonical("not", DATEKIND_MARRIAGE), "Not Married");
    EXPECT_EQ(Canonical("decea", DATEKIND_DEATH), "Deceased");
}

}  // namespace
}  // namespace marrowfen
