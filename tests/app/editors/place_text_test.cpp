/*
 * Checks, case by case, how a typed place is split into parts and joined again.
 */
#include "app/editors/place_text.h"

#include <gtest/gtest.h>

namespace marrowfen {
namespace {

TEST(PlaceText, SplitsAtCommasAndJoinsAgain) {
    // There are at most four parts of 16 characters. Leading blanks go, trailing ones stay; empty
    // parts survive only before a filled one, so Ohio remains third.
    const struct {
        const char* typed;
        PlaceParts parts;
        const char* joined;
    } kCases[] = {
        {"", {}, ""},
        {"  Old Town ,Kent", {"Old Town ", "Kent"}, "Old Town , Kent"},
        {", , Ohio", {"", "", "Ohio"}, ", , Ohio"},
        {"Dover,,,", {"Dover"}, "Dover"},
        {"a, b, c, d, e", {"a", "b", "c", "d"}, "a, b, c, d"},
        {"Abcdefghijklmnopqrst, x", {"Abcdefghijklmnop", "x"}, "Abcdefghijklmnop, x"},
    };
    for (const auto& [typed, parts, joined] : kCases) {
        EXPECT_EQ(SplitPlace(typed), parts) << typed;
        EXPECT_EQ(JoinPlace(parts), joined);
    }
}

}  // namespace
}  // namespace marrowfen
