/*
 * Checks which people count as possible duplicates of each other and in which order the pairs are
 * offered. Sketch and Add put people into the database with few words. The first tests put single
 * pairs to DuplicateTest, and the later ones walk whole databases with StepMatch, which moves from
 * primary to primary, and StepDuplicate, which keeps the primary and moves the duplicate. Expected
 * pairs are RINs, so they depend on the order in which people are added.
 */
#include "app/merge/match_steps.h"

#include "corestore/shared/duplicate_rules.h"
#include "platform/text.h"
#include "tests/support/database_test.h"

namespace test {
namespace {

using korveld::DuplicateRules;
using marrowfen::Direction;
using marrowfen::MatchPair;
using marrowfen::MatchStep;
using marrowfen::ProgramOptions;
using sample::AddMarriage;
using sample::AddPerson;

using MatchStepsTest = DatabaseTest;

// Two sketches left at their defaults match, so a case needs to spell out only what sets its two
// people apart.
struct Sketch {
    const char* given = "John";
    const char* surname = "Reed";
    char sex = 'M';
    DateValue born = sample::Date(1850);
    int christened = 0;
    const char* id = "";
    // A null pointer means that no such parent is recorded, while "" adds a parent who has no
    // given name. The case "fathers differ" depends on this difference.
    const char* father = nullptr;  // His given name.
    const char* mother = nullptr;
};

// The person is added before the parents and so has the lowest RIN of the three. The returned copy
// gets its rin but not the link to the parents, which AddMarriage makes by number.
IndivRecord Add(const Sketch& sketch) {
    IndivRecord person = sample::Person(sketch.given, sketch.surname, sketch.sex);
    person.birth.date = sketch.born;
    person.christening.date = sample::Date(sketch.christened);
    platform::SetField(person.id, sketch.id);
    person.rin = AddPerson(person);
    if (sketch.father || sketch.mother) {
        AddMarriage(sketch.father ? AddPerson(sketch.father, "Reed", 'M') : 0,
                    sketch.mother ? AddPerson(sketch.mother, "Hill", 'F') : 0, {person.rin});
    }
    return person;
}

// Every pair that Next Match or Previous Match shows from that person on.
std::vector<MatchPair> Walk(int32_t from, Direction direction, const ProgramOptions& options) {
    std::vector<MatchPair> pairs;
    // Each step goes on from the primary of the pair before, and the second argument, false,
    // leaves that person out. Starting from 0 therefore begins before the first person.
    MatchStep step{.pair = {from}};
    while ((step = StepMatch(step.pair.primary, false, direction, options)).outcome ==
           MatchStep::kFound) {
        pairs.push_back(step.pair);
    }
    // The loop ends on any outcome but kFound, so this makes sure that the walk really ran out of
    // pairs.
    EXPECT_EQ(step.outcome, MatchStep::kNoMore);
    return pairs;
}

TEST_F(MatchStepsTest, CandidateRules) {
    using sample::Date;
    // A date with a status but no year. It is treated differently from Date(), which is no date at
    // all.
    const DateValue seeNotes = Date(0, DATESTAT_SEENOTES);
    const DuplicateRules middles{.considerMiddleNames = true};
    // By default ten years apart still pass, so 1840 matches 1850 while 1861, at eleven, does not.
    // A christening stands in for a missing birth date. Names that sound alike count as equal, as
    // Robert and Rupert do, and a fact missing on one side, such as an ID or a parent, is not held
    // against the pair. The date rule is not symmetrical: an undated candidate fails where an
    // undated primary passes.
    const struct {
        const char* name;
        Sketch primary;
        Sketch candidate;
        DuplicateRules rules;
        bool passes;
    } kCases[] = {
        {"alike", {}, {}, {}, true},
        {"both of unknown sex", {.sex = ' '}, {.sex = 0}, {}, true},
        {"one of unknown sex", {}, {.sex = ' '}, {}, false},
        {"ten years earlier", {}, {.born = Date(1840)}, {}, true},
        {"eleven years later", {}, {.born = Date(1861)}, {}, false},
        {"no years allowed", {}, {.born = Date(1851)}, {.yearsApart = 0}, false},
        {"christened near", {}, {.born = Date(), .christened = 1860}, {}, true},
        {"christened far", {.born = Date(), .christened = 1800}, {}, {}, false},
        {"undated", {}, {.born = Date()}, {}, false},
        {"undated included", {}, {.born = Date()}, {.includeUndated = true}, true},
        {"undated primary", {.born = Date()}, {}, {}, true},
        {"yearless", {}, {.born = seeNotes}, {}, true},
        {"yearless compared", {}, {.born = seeNotes}, {.compareYearlessDates = true}, false},
        {"no surname", {.surname = ""}, {}, {}, false},
        {"no surname included", {.surname = ""}, {}, {.includeNoSurname = true}, true},
        {"IDs ignored", {.id = "A"}, {.id = "a"}, {}, true},
        {"IDs differ", {.id = "A"}, {.id = "a"}, {.considerIds = true}, false},
        {"one ID", {.id = "A"}, {}, {.considerIds = true}, true},
        {"middles ignored", {.given = "John Paul"}, {.given = "John Mark"}, {}, true},
        {"middles alike", {.given = "John Mark Ian"}, {.given = "John Marc"}, middles, true},
        {"third differs", {.given = "J M Ian"}, {.given = "J M Paul"}, middles, false},
        {"fathers alike", {.father = "Robert"}, {.father = "Rupert"}, {}, true},
        {"fathers differ", {.father = "Robert"}, {.father = ""}, {}, false},
        {"mothers differ", {.mother = "Ann"}, {.mother = "Eve"}, {}, false},
        {"different parents known", {.father = "Sam"}, {.mother = "Eve"}, {}, true},
        {"parents ignored", {.mother = "Ann"}, {.mother = "Eve"}, {.considerParents = false}, true},
    };
    for (const auto& [name, primary, candidate, rules, passes] : kCases) {
        EXPECT_EQ(korveld::DuplicateTest(Add(primary), rules).Passes(Add(candidate)), passes)
            << name;
    }
}

TEST_F(MatchStepsTest, FatherAndSonAreNeverCandidatesButMotherAndDaughterMayBe) {
    // Father and son are alike in name, sex and date, as are mother and daughter, so only their
    // relationship can make a difference. The father and son are tried both ways round.
    const IndivRecord father = Add({});
    const IndivRecord son = Add({});
    const IndivRecord mother = Add({.sex = 'F'});
    const IndivRecord daughter = Add({.sex = 'F'});
    AddMarriage(father.rin, mother.rin, {son.rin, daughter.rin});
    EXPECT_FALSE(korveld::DuplicateTest(father, {}).Passes(son));
    EXPECT_FALSE(korveld::DuplicateTest(son, {}).Passes(father));
    EXPECT_TRUE(korveld::DuplicateTest(daughter, {}).Passes(mother));
}

TEST_F(MatchStepsTest, MatchesAreWalkedInBothDirections) {
    for (const char* surname : {"Reed", "Ash", "Lone", "Read", "Ashe", "Reid", "", ""}) {
        Add({.surname = surname});
    }
    // Lane sounds like Lone but is a woman, so neither gets a partner. Nor do the two people
    // without a surname, numbers 7 and 8.
    Add({.surname = "Lane", .sex = 'F'});

    const auto walk = [](int32_t from, Direction direction) { return Walk(from, direction, {}); };
    // The order is by surname group and then by RIN: Ash and Ashe are 2 and 5, and Reed, Read and
    // Reid are 1, 4 and 6. Going forward each primary is paired with the next one after it, going
    // back with the nearest before it, so no pair turns up twice in a walk.
    EXPECT_EQ(walk(0, Direction::Next), (std::vector<MatchPair>{{2, 5}, {1, 4}, {4, 6}}));
    EXPECT_EQ(walk(6, Direction::Previous), (std::vector<MatchPair>{{4, 1}, {5, 2}}));
    // With true the search starts at person 6 itself. Nobody in the group follows, so the
    // candidate comes from those before.
    EXPECT_EQ(StepMatch(6, true, Direction::Next, {}).pair, (MatchPair{6, 4}));

    // The primary stays 4 while the duplicate goes from none to 1 and then to 6, passing over 4
    // itself. Before 1 there is nobody.
    EXPECT_EQ(StepDuplicate({4, 0}, Direction::Next, {}).pair, (MatchPair{4, 1}));
    EXPECT_EQ(StepDuplicate({4, 1}, Direction::Next, {}).pair, (MatchPair{4, 6}));
    EXPECT_EQ(StepDuplicate({4, 1}, Direction::Previous, {}).outcome, MatchStep::kNoMore);
}

// Within a group only those born near enough are compared, so each primary's first candidate has
// to be found among those with no date, those with no year and those of the years around theirs.
TEST_F(MatchStepsTest, EachPrimaryGetsTheFirstCandidateOfAnyDate) {
    using sample::Date;
    // They get RINs 1 to 9 in this order and share name and sex, so dates alone decide. Numbers 2
    // and 9 have no date, and 5 and 8 have one without a year.
    for (const Sketch& sketch : std::initializer_list<Sketch>{
             {.born = Date(1800)},
             {.born = Date()},
             {.born = Date(1850)},
             {.born = Date(1805)},
             {.born = Date(0, DATESTAT_SEENOTES)},
             {.born = Date(), .christened = 1855},
             {.born = Date(1811)},
             {.born = Date(0, DATESTAT_SEENOTES)},
             {.born = Date()},
         }) {
        Add(sketch);
    }
    ProgramOptions undated;
    // Lets undated people take part. Person 1, born in 1800, is first paired with 4, born in 1805,
    // but with this option with the undated 2. Person 4 passes over the yearless 5 both times and
    // gets 7, born in 1811.
    undated.MrgDOB = true;
    const struct {
        int32_t from;
        Direction direction;
        // Rows with {} bind this to a temporary, which lives as long as kCases because the array
        // is initialised with braces.
        const ProgramOptions& options;
        std::vector<MatchPair> pairs;
    } kCases[] = {
        {0, Direction::Next, {}, {{1, 4}, {3, 6}, {4, 7}, {5, 8}}},
        {0,
         Direction::Next,
         undated,
         {{1, 2}, {2, 3}, {3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 9}, {8, 9}}},
        {9, Direction::Previous, {}, {{8, 5}, {7, 4}, {6, 3}, {4, 1}}},
        {9, Direction::Previous, undated, {{8, 5}, {7, 4}, {6, 3}, {5, 2}, {4, 2}, {3, 2}, {2, 1}}},
    };
    for (const auto& [from, direction, options, pairs] : kCases) {
        EXPECT_EQ(Walk(from, direction, options), pairs) << from;
    }
}

}  // namespace
}  // namespace test
