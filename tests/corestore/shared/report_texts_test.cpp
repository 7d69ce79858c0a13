/*
 * Compares the wording that reports give to dates, names and places with literal texts, and the
 * count of days with the calendar of <chrono>. The tests share no state: each builds its records
 * in place. Stored text has one byte to a letter, so letters beyond ASCII are written as byte
 * escapes.
 */
#include "corestore/shared/report_texts.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korveld {
namespace {

TEST(ReportTexts, TellsDates) {
    // Zero stands for a missing part. The fourth number is added to the year after the slash, so
    // 1710 and 1 give "1710/1711"; without a year it stands alone, as "/1".
    const std::pair<DateValue, const char*> kCases[] = {
        {{0, 0, 0, 0, QUAL_BEFORE}, ""},
        {{1850, 3, 3, 0, QUAL_ABOUT}, "About 3 Mar 1850"},
        {{1700, 0, 0, 0, QUAL_BEFORE}, "Before 1700"},
        {{0, 6, 5, 0, QUAL_AFTER}, "5 Jun"},
        {{0, 6, 5, 2, QUAL_NONE}, "5 Jun/2"},
        {{0, 0, 0, 1, QUAL_NONE}, "/1"},
        {{1710, 12, 0, 1, QUAL_NONE}, "Dec 1710/1711"},
        {{1710, 2, 28, 1, QUAL_SEENOTES}, "See Notes 28 Feb 1710/1711"},
        {{1850, DATESTAT_SEENOTES, 1, 0, QUAL_ABOUT}, "See Notes"},
        {{0, DATESTAT_STILLBORN, 0, 0, QUAL_NONE}, "Stillborn"},
        {{0, DATESTAT_PRE1970, 0, 0, QUAL_NONE}, "Pre-1970"},
        {{0, 30, 0, 0, QUAL_NONE}, "???"},
    };
    for (const auto& [date, text] : kCases) EXPECT_EQ(FormatBookDate(date), text);
}

TEST(ReportTexts, LeavesOutMissingPartsOfNamesAndPlaces) {
    const IndivRecord anna{.rin = 57, .surname = "Berg", .given = {"Anna", "", "Maria"}};
    // The last argument is the number that RIN 1 gets: 57 + 101 - 1 = 157.
    EXPECT_EQ(FormatBookName(anna, NameSuffix::Rin, true, 101), "Anna Maria BERG-157");
    EXPECT_EQ(FormatBookName(anna, NameSuffix::Id, false, 1), "Anna Maria Berg-");
    const IndivRecord doctor{.surname = "Sj\xF6", .title = "Dr", .id = "A7"};
    // The capitals are those of the index and the charts: "SJÖ", never "SJö".
    EXPECT_EQ(FormatBookName(doctor, NameSuffix::Id, true, 1), "SJ\xD6 Dr-A7");
    EXPECT_EQ(JoinPlaceParts({.place = {"", "Lund", "", "Sweden"}}, ", "), "Lund, Sweden");
}

TEST(ReportTexts, NumbersDaysAsTheCalendarDoes) {
    using namespace std::chrono;
    for (int16_t y : {1, 2, 1899, 1900, 1901, 1996, 2000, 2001}) {
        for (int16_t m = 1; m <= 12; ++m) {
            const auto elapsed = sys_days(year(y) / m / 28) - sys_days(year(1) / 1 / 1);
            EXPECT_EQ(DayNumber({y, m, 28}), elapsed.count() + 1) << y << " " << m;
        }
    }
    // Without a year the count starts in January: 31 + 3 = 34. A month that holds a status counts
    // like no month.
    EXPECT_EQ(DayNumber({0, 2, 3}), 34);
    EXPECT_EQ(DayNumber({1850, DATESTAT_PRE1970, 4}), DayNumber({1850, 0, 4}));
}

}  // namespace
}  // namespace korveld
