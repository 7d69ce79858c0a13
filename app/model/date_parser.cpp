#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "app/model/date.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace marrowfen {
namespace {

constexpr size_t kMaxTextLength = 39;
constexpr std::string_view kDelimiters = " .,-/";
constexpr size_t kPrefixLength = 3;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 2047;
constexpr int kMaxSpan = 255;  // The files keep it in one byte.
constexpr int kMonths = 12;

// A word that stands alone may be any unambiguous beginning of one of these. They are sorted.
constexpr std::string_view kKeywords[] = {
    "APRIL",   "AUGUST",   "BIC",      "CANCELLED", "CHILD",     "CLEARED",   "COMPLETED",
    "DEAD",    "DEC",      "DECEASED", "DECEMBER",  "DNS",       "DONE",      "FEBRUARY",
    "INFANT",  "JANUARY",  "JULY",     "JUNE",      "MARCH",     "MAY",       "NOVEMBER",
    "OCTOBER", "PRE-1970", "SEENOTES", "SEPTEMBER", "STILLBORN", "SUBMITTED", "UNCLEARED"};

// Sets of field kinds.
constexpr unsigned kBaptismOrEndowment = 1U << DATEKIND_BAPTENDOW;
constexpr unsigned kSealingToParents = 1U << DATEKIND_SEALPARENTS;
constexpr unsigned kSealingToSpouse = 1U << DATEKIND_SEALSPOUSE;
constexpr unsigned kOrdinances = kBaptismOrEndowment | kSealingToParents | kSealingToSpouse;
constexpr unsigned kMarriage = 1U << DATEKIND_MARRIAGE;
constexpr unsigned kDeath = 1U << DATEKIND_DEATH;
constexpr unsigned kEveryField = ~0U;

struct Status {
    int16_t code;
    std::string_view word;
    std::string_view shortWord;
    unsigned fields;  // Where it is accepted.
};

constexpr Status kStatuses[] = {
    {DATESTAT_SEENOTES, "SEENOTES", "SEE", kEveryField},
    {DATESTAT_SUBMITTED, "SUBMITTED", "SUB", kOrdinances},
    {DATESTAT_CLEARED, "CLEARED", "CLE", kOrdinances},
    {DATESTAT_UNCLEARED, "UNCLEARED", "UNC", kOrdinances},
    {DATESTAT_COMPLETED, "COMPLETED", "COM", kOrdinances},
    {DATESTAT_CANCELLED, "CANCELLED", "CAN", kSealingToSpouse},
    {DATESTAT_STILLBORN, "STILLBORN", "STI", kBaptismOrEndowment | kSealingToParents | kDeath},
    {DATESTAT_INFANT, "INFANT", "INF", kBaptismOrEndowment | kDeath},
    {DATESTAT_DNSCAN, "DNS/CAN", "DNS/CAN", kSealingToSpouse},
    {DATESTAT_DNS, "DNS", "DNS", kSealingToParents | kSealingToSpouse},
    {DATESTAT_BIC, "BIC", "BIC", kSealingToParents},
    {DATESTAT_CHILD, "CHILD", "CHI", kBaptismOrEndowment | kDeath},
    {DATESTAT_DONE, "DONE", "DON", kOrdinances},
    {DATESTAT_DEAD, "DEAD", "DEA", kDeath},
    {DATESTAT_DECEASED, "DECEASED", "DECEA", kDeath},
    {DATESTAT_NOTMARRIED, "NOT MARRIED", "NOT", kMarriage},
    {DATESTAT_PRE1970, "PRE-1970", "PRE", kOrdinances},
};

struct Qualifier {
    std::string_view prefix;
    int16_t code;
};

constexpr Qualifier kQualifiers[] = {
    {"BEF", QUAL_BEFORE}, {"ABT", QUAL_ABOUT}, {"ABO", QUAL_ABOUT}, {"AFT", QUAL_AFTER}};

std::deque<std::string> SplitWords(std::string_view text) {
    std::deque<std::string> words;
    for (size_t start = text.find_first_not_of(kDelimiters); start != text.npos;) {
        const size_t end = text.find_first_of(kDelimiters, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kDelimiters, end);
    }
    return words;
}

// The value of the word's leading digits when that is 1 to kMaxYear, else 0.
int NumberOf(const std::string& word) {
    const long value = std::strtol(word.c_str(), nullptr, 10);
    return value >= 1 && value <= kMaxYear ? static_cast<int>(value) : 0;
}

int MonthOf(std::string_view word) {
    for (int month = 1; month <= kMonths; ++month) {
        const std::string_view name = platform::MonthAbbreviation(month);
        if (platform::EqualsIgnoringCase(word.substr(0, kPrefixLength), name)) return month;
    }
    return 0;
}

class DateParser {
public:
    DateParser(std::string_view text, DateKind kind)
        : text_(platform::AsciiUpper(text.substr(0, kMaxTextLength))),
          field_(1U << kind),
          words_(SplitWords(text_)) {}

    std::optional<DateValue> Parse() {
        if (words_.empty() || !CompleteKeyword()) return std::nullopt;
        const Status* status = FindStatus();
        const bool valid = status ? TakeStatus(*status) : TakeDate();
        return valid ? std::optional(date_) : std::nullopt;
    }

private:
    // False when the word is the beginning of several keywords.
    bool CompleteKeyword() {
        if (words_.size() != 1) return true;
        std::string& word = words_.front();
        const auto begins = [&word](std::string_view keyword) { return keyword.starts_with(word); };
        const auto keyword = std::ranges::find_if(kKeywords, begins);
        if (keyword == std::end(kKeywords)) return true;
        if (*keyword != word && std::ranges::count_if(kKeywords, begins) > 1) return false;
        word = *keyword;
        return true;
    }

    // The first word decides, and the rest is ignored. Only "DNS/CAN" needs its second word.
    const Status* FindStatus() const {
        std::string_view word = words_.front();
        if (word == "DNS" && words_.size() == 2 && std::string_view("CAN").starts_with(words_[1])) {
            word = "DNS/CAN";
        }
        const auto status = std::ranges::find_if(kStatuses, [word](const Status& candidate) {
            return word == candidate.word || word == candidate.shortWord;
        });
        return status == std::end(kStatuses) ? nullptr : status;
    }

    bool TakeStatus(const Status& status) {
        date_.month = status.code;
        return (status.fields & field_) != 0;
    }

    bool TakeDate() {
        TakeQualifier();
        if (words_.empty()) return false;
        if (!AtYear() && !TakeDayAndMonth()) return false;
        if (!words_.empty() && !TakeYear()) return false;
        return date_.day == 0 || date_.day <= korveld::DaysIn(date_.month, date_.year);
    }

    void TakeQualifier() {
        for (const Qualifier& qualifier : kQualifiers) {
            if (!words_.front().starts_with(qualifier.prefix)) continue;
            date_.qualifier = qualifier.code;
            words_.pop_front();
            return;
        }
    }

    // "15 Mar", "Mar 15", "Mar", or in numbers with the month first: "3 15", "3" before a year.
    bool TakeDayAndMonth() {
        int day = 0;
        int month = 0;
        if (const int first = TakeSmallNumber(); first == 0) {
            month = MonthOf(Take());
            day = TakeSmallNumber();
        } else if (words_.empty()) {
            return false;
        } else if (NumberOf(words_.front()) != 0) {
            month = first;
            day = TakeSmallNumber();
        } else {
            day = first;
            month = MonthOf(Take());
        }
        date_.day = static_cast<int16_t>(day);
        date_.month = static_cast<int16_t>(month);
        return month >= 1 && month <= kMonths;
    }

    // Takes all that is left: a year, or a double year.
    bool TakeYear() {
        const std::string first = Take();
        const int year = NumberOf(first);
        if (year < kMinYear) return false;
        date_.year = static_cast<int16_t>(year);
        if (words_.empty()) return true;

        if (words_.size() > 1 || (field_ & kOrdinances) != 0) return false;
        const std::string second = Take();
        const int digits = NumberOf(second);
        if (digits == 0 || text_.find(first + '/' + second) == text_.npos) return false;
        date_.span = static_cast<int16_t>(korveld::CompleteSecondYear(year, digits) - year);
        return date_.span >= 1 && date_.span <= kMaxSpan;
    }

    // A number of three characters or more is a year; a shorter one is a day or a month.
    bool AtYear() const { return words_.front().size() >= 3 && NumberOf(words_.front()) != 0; }

    // 0, and nothing taken, when the next word is not one.
    int TakeSmallNumber() {
        if (words_.empty() || AtYear() || NumberOf(words_.front()) == 0) return 0;
        return NumberOf(Take());
    }

    std::string Take() {
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }

    const std::string text_;
    const unsigned field_;
    std::deque<std::string> words_;
    DateValue date_ = kNoDate;
};

}  // namespace

std::optional<DateValue> ParseDate(std::string_view text, DateKind kind) {
    return text.empty() ? kNoDate : DateParser(text, kind).Parse();
}

}  // namespace marrowfen
