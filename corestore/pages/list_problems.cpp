/*
 * Turns one person's record into report lines about dates that conflict with each other, with
 * today or with fixed first years. LinesFor builds an Examination, whose constructor reads the
 * marriages with the births of spouses and children up front; Run then goes through the tests and
 * moves the gathered lines out. The tests are predicates that answer false when a date lacks a
 * part they need, so gaps in a record give no line. Tests on marriages go through TestFamilies,
 * which adds a heading and a line of MRINs.
 */
#include "corestore/pages/list_problems.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>

#include "corestore/shared/queries.h"
#include "corestore/shared/report_texts.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace korveld {
namespace {

// These are the first years that pass: a baptism in 1830 is reported, one in 1831 is not.
constexpr int kFirstBaptismYear = 1831;
constexpr int kFirstTempleYear = 1842;
constexpr int kDaysPerYear = 365;
// One less than the array in the node, which leaves room for the terminating zero.
constexpr size_t kLongestLine = sizeof ProblemTextNode::text - 1;

// Only days of the calendar are compared: a status word or a missing part rules a date out.
bool IsComplete(const DateValue& date) {
    return date.year != 0 && date.month != 0 && date.day != 0 && !IsStatus(date);
}

// The comparison is strict, so equal dates are not later. An incomplete date makes the result
// false whichever way round the two are given, so false does not prove that the dates are in
// order.
bool IsLater(const DateValue& first, const DateValue& second) {
    return IsComplete(first) && IsComplete(second) &&
           std::tie(first.year, first.month, first.day) >
               std::tie(second.year, second.month, second.day);
}

// The year alone decides, so a date without a month or day is tested here although IsLater would
// pass it over. Year 0 means that the year is missing.
bool IsBeforeYear(const DateValue& date, int year) {
    return date.year != 0 && date.year < year && !IsStatus(date);
}

bool IsOutOfOrder(std::vector<DateValue> dates) {
    // Incomplete dates must go before neighbours are compared, because IsLater is false next to
    // one and would hide the conflict around it. With 1850, unknown, 1848 (the known ones
    // complete), 1850 ends up beside 1848 and is found. The parameter is a copy, so the caller's
    // list stays whole.
    std::erase_if(dates, [](const DateValue& date) { return !IsComplete(date); });
    return std::ranges::adjacent_find(dates, IsLater) != dates.end();
}

DateValue Birthday(DateValue birth, int age) {
    // The limits keep the sum within int16_t and above 0, which would read as a missing year.
    // Month and day stay as they are, so 29 February may land in a year without one; IsLater
    // compares the parts and does not mind.
    birth.year = static_cast<int16_t>(std::clamp(birth.year + age, 1, int{INT16_MAX}));
    return birth;
}

// Each year that has begun counts.
bool AreFurtherApart(const DateValue& first, const DateValue& second, int years) {
    // A year is taken as 365 days: with years = 20 the limit is 7300 days, and two dates exactly
    // 20 years apart, about 7305 days, already exceed it. It does not matter which date comes
    // first.
    return IsComplete(first) && IsComplete(second) &&
           std::abs(DayNumber(first) - DayNumber(second)) > years * kDaysPerYear;
}

DateValue BirthOf(int32_t rin) {
    const std::optional<IndivRecord> person = ReadIndividual(rin);
    return person ? person->birth.date : DateValue{};
}

DateValue Today() {
    const platform::LocalTime now = platform::Now();
    return {static_cast<int16_t>(now.year), static_cast<int16_t>(now.month),
            static_cast<int16_t>(now.day)};
}

// A list that is too long for its line ends with an ellipsis, never inside a number.
std::string MrinLine(std::span<const int32_t> mrins) {
    constexpr std::string_view kMore = ", ...";
    std::string line = PROBLEM_MRIN_LABEL;
    const char* separator = " ";
    for (const int32_t mrin : mrins) {
        // The first number follows a blank, each later one a comma and a blank.
        line.append(std::exchange(separator, ", ")).append(std::to_string(mrin));
    }
    if (line.size() <= kLongestLine) return line;
    // The search for a comma starts far enough back to leave room for the ellipsis. If 30
    // characters were allowed, the cut would fall at position 25 or earlier, and the 5 characters
    // of kMore would bring the line to 30 at most. Cutting at the comma drops the number behind it
    // whole.
    line.resize(line.rfind(',', kLongestLine - kMore.size()));
    return line.append(kMore);
}

// The dates of one marriage of the person who is tested.
struct Family {
    int32_t mrin;
    DateValue wedding;
    DateValue sealing;
    DateValue spouseBirth;
    std::vector<DateValue> childBirths;
};

std::vector<Family> FamiliesOf(int32_t rin) {
    std::vector<Family> families;
    for (const int32_t mrin : MarriagesOf(rin)) {
        const std::optional<MarrRecord> marriage = ReadMarriage(mrin);
        // A marriage that cannot be read is left out of all tests.
        if (!marriage) continue;
        Family family = {mrin,
                         marriage->marriage.date,
                         marriage->sealing.date,
                         BirthOf(Couple{marriage->husband, marriage->wife}.PartnerOf(rin)),
                         {}};
        for (const int32_t child : ChildrenOf(mrin)) family.childBirths.push_back(BirthOf(child));
        families.push_back(std::move(family));
    }
    return families;
}

// One person's tests. They run in the order of the report.
class Examination {
public:
    // Only references to the arguments are kept, and birth_ points into the person's record, so
    // all three must outlive this object.
    Examination(const IndivRecord& person, const ProblemOptions& options, const DateValue& today)
        : person_(person),
          birth_(person.birth.date),
          options_(options),
          today_(today),
          families_(FamiliesOf(person.rin)) {}

    // Callable only on a temporary or a moved object, since it gives its lines away and cannot run
    // twice.
    std::vector<std::string> Run() && {
        TestOwnDates();
        TestWeddings();
        if (options_.PrCheckMCOrder) TestOrder();
        TestAges();
        return std::move(lines_);
    }

private:
    // Tells TestFamilies whether to list each marriage with the problem or just the first one
    // found.
    enum class Naming { EveryMarriage, FirstMarriage };

    // An ordinance that is not to be tested is as good as none.
    DateValue IfChecked(const DateValue& ordinance) const {
        return options_.PrCheckVesk ? ordinance : DateValue{};
    }

    void TestOwnDates() {
        const DateValue& christening = person_.christening.date;
        const DateValue& death = person_.death.date;
        const DateValue& burial = person_.burial.date;
        // With PrCheckVesk off these three become empty dates, so the rows below that use them
        // turn out false and need no condition of their own.
        const DateValue baptism = IfChecked(person_.baptism.date);
        const DateValue endowment = IfChecked(person_.endowment.date);
        const DateValue sealing = IfChecked(person_.sealingToParents.date);
        // All rows are evaluated while the table is built, and the loop afterwards only picks the
        // texts. The order of the rows is therefore the order in the report.
        const std::pair<bool, const char*> tests[] = {
            {IsLater(birth_, christening), "Birth date is later than christening date."},
            {IsLater(birth_, death), "Birth date is later than death date."},
            {IsLater(birth_, burial), "Birth date is later than burial date."},
            {IsLater(birth_, baptism), "Birth date is later than baptism date."},
            {IsLater(birth_, endowment), "Birth date is later than endowment date."},
            {IsLater(birth_, sealing), "Birth date is later than seal to parent date."},
            {IsLater(christening, death), "Christening date is later than death date."},
            {IsLater(christening, burial), "Christening date is later than burial date."},
            {IsLater(christening, baptism), "Christening date is later than baptism date."},
            {IsLater(christening, endowment), "Christening date is later than endowment date."},
            {IsLater(christening, sealing), "Christening date is later than seal to parent date."},
            {IsLater(death, burial), "Death date is later than burial date."},
            {IsLater(baptism, endowment), "Baptism date is later than endowment date."},
            {IsBeforeYear(baptism, kFirstBaptismYear), "Baptism date is on or before 1830."},
            {IsBeforeYear(endowment, kFirstTempleYear), "Endowment date is before 1842."},
            {IsBeforeYear(sealing, kFirstTempleYear), "Seal to parent date is before 1842"},
            {IsLater(baptism, today_), "Baptism date is later than today's date."},
            {IsLater(endowment, today_), "Endowment date is later than today's date."},
            {IsLater(sealing, today_), "Seal to parent date is later than today's date."},
        };
        for (const auto& [found, text] : tests) {
            if (found) lines_.emplace_back(text);
        }
    }

    void TestWeddings() {
        TestFamilies("Birth date is later than marriage date in marriage(s):",
                     [&](const Family& family) { return IsLater(birth_, family.wedding); });
        // The test of birth against marriage applies in any case; the remaining ones concern
        // sealings and depend on the option.
        if (!options_.PrCheckVesk) return;
        TestFamilies("Marriage date is later than seal to spouse date in marriage(s):",
                     [](const Family& family) { return IsLater(family.wedding, family.sealing); });
        TestFamilies(
            "Seal to spouse date is before 1842 in marriage(s):",
            [](const Family& family) { return IsBeforeYear(family.sealing, kFirstTempleYear); });
        TestFamilies("Seal to spouse date is later than today's date in marriage(s):",
                     [&](const Family& family) { return IsLater(family.sealing, today_); });
    }

    void TestOrder() {
        std::vector<DateValue> weddings;
        // The weddings stand in the order in which MarriagesOf lists the marriages, and that order
        // is what is being tested.
        for (const Family& family : families_) weddings.push_back(family.wedding);
        if (IsOutOfOrder(std::move(weddings))) {
            lines_.emplace_back("Marriages are not in correct date order.");
        }
        TestFamilies(
            "Children are not in correct date order in marriage(s):",
            [](const Family& family) { return IsOutOfOrder(family.childBirths); },
            Naming::FirstMarriage);
    }

    void TestAges() {
        if (families_.empty() || !IsComplete(birth_)) return;
        // Any value other than 'M' gets the limits for mothers.
        const bool isFather = person_.sex == 'M';
        const int lowest = isFather ? options_.PrFaLowest : options_.PrMoLowest;
        const int highest = isFather ? options_.PrFaHighest : options_.PrMoHighest;
        // Both limits are birthdays that still pass. For a birth on 1 May 1850 with limits 15 and
        // 50, a child born before 1 May 1865 or after 1 May 1900 is untimely.
        const auto isUntimely = [&](const DateValue& child) {
            return IsLater(Birthday(birth_, lowest), child) ||
                   IsLater(child, Birthday(birth_, highest));
        };
        TestFamilies(
            platform::Format("Was not between %d and %d when children were born in marriage(s):",
                             lowest, highest),
            [&](const Family& family) {
                return std::ranges::any_of(family.childBirths, isUntimely);
            },
            Naming::FirstMarriage);
        TestFamilies(platform::Format(
                         "Age between husband and wife is greater than %d years in marriage(s):",
                         options_.PrHWSpan),
                     [&](const Family& family) {
                         return AreFurtherApart(birth_, family.spouseBirth, options_.PrHWSpan);
                     });
    }

    void TestFamilies(std::string_view text, auto hasProblem,
                      Naming naming = Naming::EveryMarriage) {
        std::vector<int32_t> mrins;
        for (const Family& family : families_) {
            if (hasProblem(family)) mrins.push_back(family.mrin);
        }
        if (mrins.empty()) return;
        // This has to follow the check for an empty list, which would otherwise grow to hold an
        // MRIN of 0. For problems in marriages 12 and 15, EveryMarriage lists both and
        // FirstMarriage lists 12.
        if (naming == Naming::FirstMarriage) mrins.resize(1);
        lines_.emplace_back(text);
        lines_.push_back(MrinLine(mrins));
    }

    const IndivRecord& person_;
    const DateValue& birth_;
    const ProblemOptions& options_;
    const DateValue& today_;
    const std::vector<Family> families_;
    std::vector<std::string> lines_;
};

}  // namespace

// The day is read once, so everyone tested with the same finder is measured against the same date.
ProblemFinder::ProblemFinder(const ProblemOptions& options) : options_(options), today_(Today()) {}

std::vector<std::string> ProblemFinder::LinesFor(const IndivRecord& person) const {
    // The temporary lives until Run has returned its lines by value, so its references to the
    // members hold long enough.
    return Examination(person, options_, today_).Run();
}

}  // namespace korveld
