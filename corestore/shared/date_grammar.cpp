#include "corestore/shared/date_grammar.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "corestore/shared/dates.h"
#include "platform/text.h"

namespace korveld {
namespace {

constexpr std::string_view kDelimiters = " .,-/";
constexpr size_t kPrefixLength = 3;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 2047;
constexpr int kMaxSpan = 255;  // The files keep it in one byte.
constexpr int kMonths = 12;
constexpr int kSeptember = 9;

// A month is known by its name, or by the first three letters of it. Qualifiers are known by their
// first three letters.
constexpr std::string_view kMonthNames[kMonths] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                   "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                   "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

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
    unsigned fields;              // Where it is accepted.
    std::string_view secondWord;  // Belongs to it where it follows.
};

constexpr Status kStatuses[] = {
    {DATESTAT_SEENOTES, "SEENOTES", "SEE", kEveryField, "NOTES"},
    {DATESTAT_SUBMITTED, "SUBMITTED", "SUB", kOrdinances},
    {DATESTAT_CLEARED, "CLEARED", "CLE", kOrdinances},
    {DATESTAT_UNCLEARED, "UNCLEARED", "UNC", kOrdinances},
    {DATESTAT_COMPLETED, "COMPLETED", "COM", kOrdinances},
    {DATESTAT_CANCELLED, "CANCELLED", "CAN", kSealingToSpouse},
    {DATESTAT_STILLBORN, "STILLBORN", "STI", kBaptismOrEndowment | kSealingToParents | kDeath},
    {DATESTAT_INFANT, "INFANT", "INF", kBaptismOrEndowment | kDeath},
    {DATESTAT_DNSCAN, "DNS/CAN", "DNS/CAN", kSealingToSpouse, "CAN"},
    {DATESTAT_DNS, "DNS", "DNS", kSealingToParents | kSealingToSpouse},
    {DATESTAT_BIC, "BIC", "BIC", kSealingToParents},
    {DATESTAT_CHILD, "CHILD", "CHI", kBaptismOrEndowment | kDeath},
    {DATESTAT_DONE, "DONE", "DON", kOrdinances},
    {DATESTAT_DEAD, "DEAD", "DEA", kDeath},
    {DATESTAT_DECEASED, "DECEASED", "DECEA", kDeath},
    {DATESTAT_NOTMARRIED, "NOT MARRIED", "NOT", kMarriage, "MARRIED"},
    {DATESTAT_PRE1970, "PRE-1970", "PRE", kOrdinances, "1970"},
};

struct Qualifier {
    std::string_view word;
    int16_t code;
};

constexpr Qualifier kQualifiers[] = {
    {"BEFORE", QUAL_BEFORE}, {"ABT", QUAL_ABOUT}, {"ABOUT", QUAL_ABOUT}, {"AFTER", QUAL_AFTER}};

// The value of the word's leading digits when that is 1 to kMaxYear, else 0.
int NumberOf(const std::string& word) {
    const long value = std::strtol(word.c_str(), nullptr, 10);
    return value >= 1 && value <= kMaxYear ? static_cast<int>(value) : 0;
}

// The digits take the place of as many at the end of the first year: 1750/51, 1799/800.
int CompleteSecondYear(int firstYear, int digits) {
    for (const int unit : {10, 100, 1000}) {
        if (digits < unit) return firstYear / unit * unit + digits;
    }
    return digits;
}

class DateReader {
public:
    DateReader(std::string_view text, DateKind kind)
        : text_(platform::AsciiUpper(text.substr(0, kMaxDateTextLength))),
          field_(1U << kind),
          words_(DateWords(text)),
          whole_(text.size() <= kMaxDateTextLength) {}

    std::optional<DateReading> Read() {
        if (words_.empty()) return std::nullopt;
        const Status* status = FindStatus();
        if (status ? !TakeStatus(*status) : !TakeDate()) return std::nullopt;
        return DateReading{date_, whole_};
    }

private:
    // The first word decides, and the rest is ignored. Only "DNS/CAN" needs its second word.
    const Status* FindStatus() const {
        const bool dnsCan = words_.size() == 2 && words_[0] == "DNS" && words_[1] == "CAN";
        const std::string_view word = dnsCan ? std::string_view("DNS/CAN") : words_.front();
        const auto status = std::ranges::find_if(kStatuses, [word](const Status& candidate) {
            return word == candidate.word || word == candidate.shortWord;
        });
        return status == std::end(kStatuses) ? nullptr : status;
    }

    bool TakeStatus(const Status& status) {
        date_.month = status.code;
        whole_ &= words_.size() == 1 || (words_.size() == 2 && words_[1] == status.secondWord);
        return (status.fields & field_) != 0;
    }

    bool TakeDate() {
        TakeQualifier();
        if (words_.empty()) return false;
        if (!AtYear() && !TakeDayAndMonth()) return false;
        if (!words_.empty() && !TakeYear()) return false;
        return date_.day == 0 || date_.day <= DaysIn(date_.month, date_.year);
    }

    void TakeQualifier() {
        for (const Qualifier& qualifier : kQualifiers) {
            if (!words_.front().starts_with(qualifier.word.substr(0, kPrefixLength))) continue;
            date_.qualifier = qualifier.code;
            whole_ &= qualifier.word.starts_with(Take());
            return;
        }
    }

    // "15 Mar", "Mar 15", "Mar", or in numbers with the month first: "3 15", "3" before a year.
    bool TakeDayAndMonth() {
        int day = 0;
        int month = 0;
        if (const int first = TakeSmallNumber(); first == 0) {
            month = TakeMonth();
            day = TakeSmallNumber();
        } else if (words_.empty()) {
            return false;
        } else if (NumberOf(words_.front()) != 0) {
            month = first;
            day = TakeSmallNumber();
        } else {
            day = first;
            month = TakeMonth();
        }
        date_.day = static_cast<int16_t>(day);
        date_.month = static_cast<int16_t>(month);
        return month >= 1 && month <= kMonths;
    }

    // Takes all that is left: a year, or a double year.
    bool TakeYear() {
        const std::string first = words_.front();
        const int year = TakeNumber();
        if (year < kMinYear) return false;
        date_.year = static_cast<int16_t>(year);
        if (words_.empty()) return true;

        if (words_.size() > 1 || (field_ & kOrdinances) != 0) return false;
        const std::string second = words_.front();
        const int digits = TakeNumber();
        if (digits == 0 || text_.find(first + '/' + second) == text_.npos) return false;
        date_.span = static_cast<int16_t>(CompleteSecondYear(year, digits) - year);
        return date_.span >= 1 && date_.span <= kMaxSpan;
    }

    // A number of three characters or more is a year; a shorter one is a day or a month.
    bool AtYear() const { return words_.front().size() >= 3 && NumberOf(words_.front()) != 0; }

    // 0, and nothing taken, when the next word is not one.
    int TakeSmallNumber() {
        if (words_.empty() || AtYear() || NumberOf(words_.front()) == 0) return 0;
        return TakeNumber();
    }

    int TakeNumber() {
        const std::string word = Take();
        whole_ &= word.find_first_not_of("0123456789") == word.npos;
        return NumberOf(word);
    }

    // 0 when the word is no month. A longer word that begins like one is none: "JULIAN" names a
    // calendar, and "MAYBE" a doubt.
    int TakeMonth() {
        const std::string word = Take();
        for (int month = 1; month <= kMonths; ++month) {
            const std::string_view name = kMonthNames[month - 1];
            if (word == name || word == name.substr(0, kPrefixLength)) return month;
        }
        return word == "SEPT" ? kSeptember : 0;
    }

    std::string Take() {
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }

    const std::string text_;
    const unsigned field_;
    std::deque<std::string> words_;
    bool whole_;
    DateValue date_ = {.qualifier = QUAL_NONE};
};

}  // namespace

std::deque<std::string> DateWords(std::string_view text) {
    text = text.substr(0, kMaxDateTextLength);
    std::deque<std::string> words;
    for (size_t start = text.find_first_not_of(kDelimiters); start != text.npos;) {
        const size_t end = text.find_first_of(kDelimiters, start);
        words.push_back(platform::AsciiUpper(text.substr(start, end - start)));
        start = text.find_first_not_of(kDelimiters, end);
    }
    return words;
}

std::optional<DateReading> ReadDate(std::string_view text, DateKind kind) {
    return DateReader(text, kind).Read();
}

}  // namespace korveld
