/*
 * Checks how names and event lines are shortened to fit a limit, given as a count of characters or
 * as a width. The fake measurer makes a character 10 wide, so a width of 10 * n holds n characters
 * and one list of expected texts can serve both kinds. AsRoomShrinks runs a formatter at falling
 * limits and keeps the differing results, which spells out the order in which parts are given up.
 */
#include <gmock/gmock.h>

#include "app/model/abbreviation.h"
#include "app/model/name.h"
#include "bench/sample/people.h"

namespace marrowfen {
namespace {

using testing::ElementsAre;

class TenToACharacter : public platform::TextMeasurer {
public:
    int TextWidth(std::string_view text) const override {
        // Bytes stand for characters here: letters such as \xFC and the ellipsis \x85 take one
        // each.
        return 10 * static_cast<int>(text.size());
    }
};

const TenToACharacter kMeasurer;

// The different texts that come out as the room shrinks from `widest` characters to one.
template <typename Format>
std::vector<std::string> AsRoomShrinks(int widest, bool byWidth, Format format) {
    std::vector<std::string> texts;
    for (int room = widest; room > 0; --room) {
        const std::string text = format(byWidth ? FitWidth(kMeasurer, 10 * room) : TextFit{room});
        // Neighbours alone are compared, so a text that came back after a different one would be
        // listed twice and fail the expectation.
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    return texts;
}

CEvent EventAt(PlaceParts place, DateValue date = kNoDate) {
    CEvent event;
    event.place = std::move(place);
    event.date = date;
    return event;
}

CIndividual MaryAnn() {
    CIndividual person(sample::Person("", "Lee", 'F'), Level::Names);
    person.rin = 5;
    person.given = {"Mary Ann", "", "Jo"};
    person.title = "Dr";
    return person;
}

TEST(Fitting, InitialsSkipBracketsAndQuotes) {
    EXPECT_EQ(NameInitials("St. mary"), "SM");
    EXPECT_EQ(NameInitials("(old) O'Neil/\"x\""), "OONX");
}

TEST(Fitting, APlaceKeepsItsLastPartLongest) {
    const CEvent event = EventAt({"Kings Cross Hill", "", "Ohio", ""});
    for (const bool byWidth : {false, true}) {
        // The whole text has 24 characters. Below that the first part turns into initials (11),
        // then one initial (9), then nothing (8), and after that the last part is cut from its
        // end. The empty second part keeps its comma.
        EXPECT_THAT(AsRoomShrinks(30, byWidth,
                                  [&](const TextFit& fit) { return FitDatePlace(event, fit); }),
                    ElementsAre("Kings Cross Hill, , Ohio", "KCH, , Ohio", "K, , Ohio", ", , Ohio",
                                ", , Ohi", ", , Oh", ", , O", ", , ", ", ,", ", ", ","));
    }
    EXPECT_EQ(FitDatePlace(CEvent()), "");
}

TEST(Fitting, AShortPlacePartStaysShortAfterALongOneWasRefused) {
    // "N, Ely, UK" has 10 characters and would fit into 15, but once Northumberland is refused Ely
    // is reduced as well.
    EXPECT_EQ(FitDatePlace(EventAt({"Northumberland", "Ely", "UK", ""}), {15}), "N, E, UK");
}

TEST(Fitting, TheDateAndTheNumberComeBeforeThePlace) {
    const CEvent event = EventAt({"Dover", "Kent", "", ""}, sample::Date(1850, 3, 12));
    EXPECT_EQ(FormatDatePlace(event, {}, 17), "12 Mar 1850 - Dover, Kent -- 17");
    // Date, dashes and number take 20 characters, so 280 leaves 8 for the place: enough for "D,
    // Kent" with 7, not for "Dover, Kent" with 11.
    EXPECT_EQ(FormatDatePlace(event, FitWidth(kMeasurer, 280), 17), "12 Mar 1850 - D, Kent -- 17");
    EXPECT_EQ(FormatDatePlace(event, FitWidth(kMeasurer, 200), 17), "12 Mar 1850 - 17");
    EXPECT_EQ(FormatDatePlace(event, {20}, 17), "12 Mar 1850 - 17");
    EXPECT_EQ(FormatDatePlace(EventAt({"Dover"})), "- Dover");
}

TEST(Fitting, ADisplayNameKeepsItsSurnameAndNumberLongest) {
    for (const bool byWidth : {false, true}) {
        const auto format = [](const TextFit& fit) {
            return FormatIndividualName(MaryAnn(), {}, fit);
        };
        // Turning "Mary Ann" into "MA" frees enough room for "Jo" and "Dr" to come back whole:
        // "Mary Ann J LEE-5" needs 16 characters, "MA Jo LEE Dr-5" only 14.
        std::vector<std::string> expected = {"Mary Ann Jo LEE Dr-5",
                                             "Mary Ann Jo LEE D-5",
                                             "Mary Ann Jo LEE-5",
                                             "Mary Ann J LEE-5",
                                             "MA Jo LEE Dr-5",
                                             "MA Jo LEE D-5",
                                             "MA Jo LEE-5",
                                             "MA J LEE-5",
                                             "M J LEE-5",
                                             "M LEE-5",
                                             "LEE-5"};
        // A limit of characters is a field's, and keeps its count; where the width cuts the
        // surname, the cut shows, so that the number does not make it look whole.
        if (byWidth) {
            // This is 4 characters long and stays the answer for rooms of 3 to 1, although it no
            // longer fits them.
            expected.push_back("L\x85-5");
        } else {
            expected.insert(expected.end(), {"LE-5", "L-5", "-5"});
        }
        EXPECT_EQ(AsRoomShrinks(25, byWidth, format), expected);
    }
}

TEST(Fitting, ThePreferencesDecideTheCapitalsAndTheSuffix) {
    CIndividual person(sample::Person("Jan", "M\xFCller", 'M'), Level::Names);
    person.rin = 5;
    AppOptions options;
    options.BaseRin = 1001;
    // Internal RIN 5 shows as 5 + 1001 - 1 = 1005.
    EXPECT_EQ(FormatIndividualName(person, options), "Jan M\xDCLLER-1005");
    options.CapSurname = false;
    options.AppendVal = APPEND_ID;
    EXPECT_EQ(FormatIndividualName(person, options), "Jan M\xFCller");
    person.id = "X1";
    EXPECT_EQ(FormatIndividualName(person, options), "Jan M\xFCller-X1");
    EXPECT_EQ(FormatIndividualName(person, options, {}, APPEND_NOTHING), "Jan M\xFCller");
}

TEST(Fitting, TheShortNamePutsTheSurnameFirst) {
    EXPECT_EQ(ShortenName(MaryAnn(), {}), "LEE, Mary Ann Jo Dr");
    EXPECT_EQ(ShortenName(MaryAnn(), {}, {9}), "LEE, MA J");
    EXPECT_EQ(ShortenName(MaryAnn(), {}, {3}), "LEE");
    EXPECT_EQ(ShortenName(MaryAnn(), {}, FitWidth(kMeasurer, 20)), "L\x85");
    // Zero means no room at all; the default TextFit is the one without a limit.
    EXPECT_EQ(ShortenName(MaryAnn(), {}, {0}), "");
}

}  // namespace
}  // namespace marrowfen
