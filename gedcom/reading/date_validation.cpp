#include "gedcom/reading/date_validation.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

#include "corestore/shared/dates.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace trelox {
namespace {

using Words = std::span<const std::string_view>;

constexpr size_t kMaxTextLength = 39;
constexpr size_t kFieldLength = sizeof(GedcomEvent::date) - 1;
constexpr size_t kAbbreviationLength = 3;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 2047;
constexpr int kMaxYearSpan = 255;  // What a stored date has room for.
constexpr int kMonths = 12;

constexpr unsigned Only(DateKind kind) {
    return 1u << kind;
}

constexpr unsigned kOrdinances =
    Only(DATEKIND_BAPTENDOW) | Only(DATEKIND_SEALPARENTS) | Only(DATEKIND_SEALSPOUSE);

struct Status {
    std::string_view word;
    std::string_view shortWord;
    unsigned kinds;
    std::string_view secondWord;  // Belongs to the status where it follows.
};

constexpr std::string_view kDnsCan = "DNS/CAN";

constexpr Status kStatuses[] = {
    {"SEENOTES", "SEE", ~0u, "NOTES"},
    {"SUBMITTED", "SUB", kOrdinances},
    {"CLEARED", "CLE", kOrdinances},
    {"UNCLEARED", "UNC", kOrdinances},
    {"COMPLETED", "COM", kOrdinances},
    {"CANCELLED", "CAN", Only(DATEKIND_SEALSPOUSE)},
    {"STILLBORN", "STI",
     Only(DATEKIND_BAPTENDOW) | Only(DATEKIND_SEALPARENTS) | Only(DATEKIND_DEATH)},
    {"INFANT", "INF", Only(DATEKIND_BAPTENDOW) | Only(DATEKIND_DEATH)},
    {kDnsCan, kDnsCan, Only(DATEKIND_SEALSPOUSE), "CAN"},
    {"DNS", "DNS", Only(DATEKIND_SEALPARENTS) | Only(DATEKIND_SEALSPOUSE)},
    {"BIC", "BIC", Only(DATEKIND_SEALPARENTS)},
    {"CHILD", "CHI", Only(DATEKIND_BAPTENDOW) | Only(DATEKIND_DEATH)},
    {"DONE", "DON", kOrdinances},
    {"DEAD", "DEA", Only(DATEKIND_DEATH)},
    {"DECEASED", "DECEA", Only(DATEKIND_DEATH)},
    {"NOT", "NOT", Only(DATEKIND_MARRIAGE), "MARRIED"},
    {"PRE", "PRE", kOrdinances, "1970"},
};

constexpr std::string_view kQualifiers[] = {"BEF", "ABT", "ABO", "AFT"};

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kDelimiters = " .,-/";
    std::vector<std::string_view> words;
    size_t start = text.find_first_not_of(kDelimiters);
    while (start != std::string_view::npos) {
        const size_t end = text.find_first_of(kDelimiters, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kDelimiters, end);
    }
    return words;
}

const Status* FindStatus(Words words) {
    const bool dnsCan = words.size() == 2 && words[0] == "DNS" && words[1] == "CAN";
    const std::string_view word = dnsCan ? kDnsCan : words[0];
    const Status* found = std::ranges::find_if(kStatuses, [&](const Status& status) {
        return word == status.word || word == status.shortWord;
    });
    return found != std::end(kStatuses) ? found : nullptr;
}

// The word's leading digits, or 0 when they are no day, month or year.
int NumberOf(std::string_view word) {
    int number = 0;
    std::from_chars(word.data(), word.data() + word.size(), number);
    return number <= kMaxYear ? number : 0;
}

int DayOrMonthNumberOf(std::string_view word) {
    return word.size() <= 2 ? NumberOf(word) : 0;
}

int MonthNamedBy(std::string_view word) {
    // This is on its way to DECEASED as much as to DECEMBER.
    if (word.size() > kAbbreviationLength && std::string_view("DECEASED").starts_with(word))
        return 0;
    for (int month = 1; month <= kMonths; ++month) {
        if (platform::EqualsIgnoringCase(word.substr(0, kAbbreviationLength),
                                         platform::MonthAbbreviation(month))) {
            return month;
        }
    }
    return 0;
}

// Reads "[qualifier] [day and month] [year[/year]]" from the front of the words.
class DateReader {
public:
    DateReader(std::string_view text, Words words, DateKind kind)
        : text_(text), words_(words), kind_(kind) {}

    bool Read() {
        ReadQualifier();
        if (words_.empty() || !ReadDayAndMonth()) return false;
        if (!words_.empty() && !ReadYears()) return false;
        return words_.empty() && (day_ == 0 || day_ <= korveld::DaysIn(month_, year_));
    }

    std::string ShortForm() const {
        std::string text(qualifier_);
        if (day_) text += ' ' + std::to_string(day_);
        if (month_) text.append(" ").append(platform::MonthAbbreviation(month_));
        if (year_) text += ' ' + std::to_string(year_);
        if (secondYear_) text += '/' + std::to_string(secondYear_);
        return platform::AsciiUpper(platform::Trim(text));
    }

private:
    // Takes the front word when `read` makes something of it.
    int Take(int (*read)(std::string_view)) {
        const int value = words_.empty() ? 0 : read(words_.front());
        if (value) words_ = words_.subspan(1);
        return value;
    }

    void ReadQualifier() {
        const std::string_view start = words_.front().substr(0, kAbbreviationLength);
        if (std::ranges::find(kQualifiers, start) == std::end(kQualifiers)) return;
        qualifier_ = start;
        words_ = words_.subspan(1);
    }

    bool ReadDayAndMonth() {
        const int number = Take(DayOrMonthNumberOf);
        month_ = Take(MonthNamedBy);
        if (month_) {
            day_ = number ? number : Take(DayOrMonthNumberOf);
        } else if (number) {
            // Numbers alone put the month first, and a lone one is no date.
            if (number > kMonths || words_.empty()) return false;
            month_ = number;
            day_ = Take(DayOrMonthNumberOf);
        }
        return true;
    }

    bool ReadYears() {
        const Words years = words_;
        year_ = Take(NumberOf);
        if (year_ < kMinYear) return false;
        if (words_.empty()) return true;

        const int digits = Take(NumberOf);
        secondYear_ = korveld::CompleteSecondYear(year_, digits);
        const std::string joined = std::string(years[0]).append("/").append(years[1]);
        return !(Only(kind_) & kOrdinances) && text_.find(joined) != std::string_view::npos &&
               secondYear_ > year_ && secondYear_ - year_ <= kMaxYearSpan;
    }

    std::string_view text_;
    Words words_;
    DateKind kind_;
    std::string_view qualifier_;
    int day_ = 0;
    int month_ = 0;
    int year_ = 0;
    int secondYear_ = 0;
};

}  // namespace

std::optional<ValidDate> ValidateDateStatus(std::string_view text, DateKind kind) {
    if (text.empty()) return ValidDate{};
    const std::string upper = platform::AsciiUpper(text.substr(0, kMaxTextLength));
    const std::vector<std::string_view> words = SplitWords(upper);
    if (words.empty()) return std::nullopt;
    const bool readToEnd = text.size() <= kMaxTextLength;
    const bool fits = text.size() <= kFieldLength;

    if (const Status* status = FindStatus(words)) {
        if (!(status->kinds & Only(kind))) return std::nullopt;
        const size_t used = words.size() > 1 && words[1] == status->secondWord ? 2 : 1;
        const bool whole = readToEnd && words.size() == used;
        return ValidDate{std::string(whole && fits ? text : status->word), whole};
    }

    DateReader date(text, words, kind);
    if (!readToEnd || !date.Read()) return std::nullopt;
    return ValidDate{fits ? std::string(text) : date.ShortForm()};
}

}  // namespace trelox
