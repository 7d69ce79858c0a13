/*
 * Puts people and marriages into English paragraphs for the books. The exported functions have a
 * Narrator compose the text from the records and pass it through Deliver into the caller's buffer.
 * Clauses for single events are joined into sentences, and sentences into paragraphs, with BothOf
 * leaving out the joining words when a side is empty. The numbers shown depend on the shared
 * numbering, which ReadBookNumbering must load before texts are asked for; until then both count
 * from 1.
 */
#include "corestore/pages/book_sentences.h"

#include <string_view>

#include "corestore/korveld/book_pages.h"
#include "corestore/records/layouts.h"
#include "corestore/shared/boundary.h"
#include "corestore/shared/queries.h"
#include "corestore/shared/report_texts.h"
#include "platform/ini_file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korveld {
namespace {

using platform::FieldText;

// The numbers with which the first individual and the first marriage are shown.
struct Numbering {
    int32_t baseRin = 1;
    int32_t baseMrin = 1;
} numbering;

// A record that cannot be read is told as one without facts.
IndivRecord PersonOf(int32_t rin) {
    IndivRecord unknown;
    ClearIndivRecord(unknown).rin = rin;
    return ReadIndividual(rin).value_or(unknown);
}

MarrRecord MarriageOf(int32_t mrin) {
    MarrRecord unknown = {.mrin = mrin};
    ClearEventValue(unknown.marriage);
    return ReadMarriage(mrin).value_or(unknown);
}

int32_t SpouseIn(const MarrRecord& marriage, int32_t rin) {
    return Couple{marriage.husband, marriage.wife}.PartnerOf(rin);
}

// The month field also holds status codes in place of a month.
bool NeverMarried(const MarrRecord& marriage) {
    return marriage.marriage.date.month == DATESTAT_NOTMARRIED;
}

// A marriage without a known spouse is told for its own facts, and not at all when it has none or
// is marked as not married.
bool IsWorthTelling(const MarrRecord& marriage, int32_t spouse) {
    return spouse != 0 || (!IsEventEmpty(marriage.marriage) && !NeverMarried(marriage));
}

// The joint appears between two texts and vanishes with either of them: " was born" and an empty
// christening give " was born" without " and".
std::string BothOf(const std::string& first, std::string_view joint, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + std::string(joint) + second;
}

std::string Sentence(const std::string& clauses) {
    return clauses.empty() ? "" : clauses + ".";
}

std::string DateInSentence(const DateValue& date) {
    std::string text = FormatBookDate(date);
    // These words open the date but stand inside a sentence: "Bef 1850" becomes "bef 1850". Other
    // beginnings keep their capitals.
    if (text.starts_with("Bef") || text.starts_with("Aft") || text.starts_with("Abo")) {
        text[0] += 'a' - 'A';
    }
    return text;
}

// A clause begins with its blank, and is empty when there is nothing to tell.

std::string PlaceClause(const EventValue& event) {
    return IsPlaceEmpty(event) ? "" : " in " + JoinPlaceParts(event, ", ");
}

std::string EventClause(const char* verb, const EventValue& event) {
    if (IsEventEmpty(event)) return {};
    const std::string date = IsDateSet(event.date) ? " " + DateInSentence(event.date) : "";
    return verb + date + PlaceClause(event);
}

std::string DeathClause(const EventValue& death) {
    // A status takes the place of the date and is told in words, as in " died (stillborn) in
    // Leeds". One that is none of the three below leaves a plain " died" before the place.
    if (!IsStatus(death.date)) return EventClause(" died", death);
    std::string clause = " died";
    if (death.date.month == DATESTAT_STILLBORN) clause += " (stillborn)";
    if (death.date.month == DATESTAT_INFANT) clause += " as an infant";
    if (death.date.month == DATESTAT_CHILD) clause += " as a child";
    return clause + PlaceClause(death);
}

struct LifeClauses {
    explicit LifeClauses(const IndivRecord& person)
        : born(EventClause(" was born", person.birth)),
          christened(EventClause(" was christened", person.christening)),
          died(DeathClause(person.death)),
          buried(EventClause(" was buried", person.burial)) {}

    // Where only one of each pair is told.
    const std::string& Beginning() const { return born.empty() ? christened : born; }
    // A death known by status alone still counts as told, so the burial is then left out.
    const std::string& End() const { return died.empty() ? buried : died; }

    std::string born;
    std::string christened;
    std::string died;
    std::string buried;
};

const char* MarriedVerb(const MarrRecord& marriage) {
    return NeverMarried(marriage) ? " was not married to " : " married ";
}

// afterSpouse means that the verb and the spouse's name stand before this clause, so it adds the
// date and place alone.
std::string WeddingClause(const MarrRecord& marriage, bool afterSpouse) {
    const EventValue& wedding = marriage.marriage;
    if (NeverMarried(marriage)) return {};
    if (!afterSpouse) return EventClause(" was married", wedding);
    // " on" suits a date without a qualifier; "bef 1850" follows the name directly.
    const bool onTheDay = IsDateSet(wedding.date) && wedding.date.qualifier == QUAL_NONE;
    return EventClause(onTheDay ? " on" : "", wedding);
}

const char* MarriageEnding(const MarrRecord& marriage) {
    const bool divorced = marriage.divorced == 'Y' && !NeverMarried(marriage);
    return divorced ? ". The marriage ended in divorce." : ".";
}

// Null when the sex is not known.
const char* PronounOf(const IndivRecord& person) {
    return person.sex == 'M' ? " He" : person.sex == 'F' ? " She" : nullptr;
}

const char* KinshipOf(const IndivRecord& child) {
    return child.sex == 'M' ? ", son of " : child.sex == 'F' ? ", daughter of " : ", child of ";
}

// Holds the choices for names and numbers during one call and composes the paragraphs from them.
// It changes nothing after construction, and reads further people and marriages as the text needs
// them.
class Narrator {
public:
    Narrator(int16_t suffixKind, bool suppressMrin, bool capitalSurname)
        : suffix_(static_cast<NameSuffix>(suffixKind)),
          suppressMrin_(suppressMrin),
          capitalSurname_(capitalSurname) {}

    // The number and name lead, then birth, death and marriage follow as sentences, such as "5.
    // John Smith was born 1850. He died 1900." A zero number drops the lead, a zero MRIN the
    // marriage.
    std::string PersonParagraph(const IndivRecord& person, uint32_t number, int32_t mrin) const {
        const LifeClauses life(person);
        const std::string beginning = BothOf(life.born, " and", life.christened);
        const std::string end = BothOf(life.died, " and", life.buried);
        std::string facts = LifeSentences(person, beginning, end);
        if (mrin != 0) {
            facts += MarriageSentence(person, MarriageOf(mrin), !beginning.empty() + !end.empty());
        }
        const std::string lead = number != 0 ? std::to_string(number) + ".  " : "";
        return lead + Name(person) + (facts.empty() ? "." : facts);
    }

    // A second marriage reads "John also married (2-MRIN:7) Mary Jones", then come the spouse's
    // parents, the wedding and the spouse's own life. The caller checks IsWorthTelling first, as a
    // marriage with no spouse is told here without a further check.
    std::string MarriageParagraph(const IndivRecord& person, const MarrRecord& marriage,
                                  int32_t spouseRin, int ordinal) const {
        const std::string wedding =
            WeddingClause(marriage, spouseRin != 0) + MarriageEnding(marriage);
        if (spouseRin == 0) return ShortSubject(person) + wedding;
        const IndivRecord spouse = PersonOf(spouseRin);
        return ShortSubject(person) + (ordinal > 1 ? " also" : "") + MarriedVerb(marriage) +
               MarriageNumbers(ordinal, marriage.mrin) + Name(spouse) + Parentage(spouse) +
               wedding + SpouseSentences(spouse);
    }

    std::string PosterityHeading(const Couple& couple, bool namesAgain) const {
        return (namesAgain ? NamesOf(couple) : PronounFor(couple)) + " had the following children:";
    }

    // The record comes by value because its events are cut down to their dates here; places and
    // the like fall away.
    std::string ShortForm(IndivRecord person) const {
        for (EventValue* event :
             {&person.birth, &person.christening, &person.death, &person.burial}) {
            *event = {.date = event->date};
        }
        const LifeClauses life(person);
        return Name(person) + BothOf(life.Beginning(), " and", life.End()) + ".";
    }

private:
    std::string Name(const IndivRecord& person) const {
        return FormatBookName(person, suffix_, capitalSurname_, numbering.baseRin);
    }

    std::string NameOf(int32_t rin) const { return rin != 0 ? Name(PersonOf(rin)) : ""; }

    std::string PlainName(const IndivRecord& person) const {
        return FormatBookName(person, NameSuffix::None, capitalSurname_, numbering.baseRin);
    }

    // The first given name, unless that is no more than an initial.
    std::string ShortSubject(const IndivRecord& person) const {
        const std::string given(FieldText(person.given[0]));
        // "J", "J." and an empty name all count as initials and give the full name instead.
        const bool isInitial = given.size() < 2 || (given.size() == 2 && given[1] == '.');
        return isInitial ? PlainName(person) : given;
    }

    // The person has just been named, so the first sentence needs no subject.
    std::string LifeSentences(const IndivRecord& person, const std::string& beginning,
                              const std::string& end) const {
        // The pronoun joins two sentences, so it shows when both exist. With the end alone, " died
        // 1900." follows the name directly.
        const char* pronoun = PronounOf(person);
        return BothOf(Sentence(beginning), pronoun ? pronoun : " " + ShortSubject(person),
                      Sentence(end));
    }

    std::string SpouseSentences(const IndivRecord& spouse) const {
        const LifeClauses life(spouse);
        const std::string facts = LifeSentences(spouse, life.Beginning(), life.End());
        return facts.empty() ? "" : " " + ShortSubject(spouse) + facts;
    }

    std::string MarriageSentence(const IndivRecord& person, const MarrRecord& marriage,
                                 int sentencesBefore) const {
        const int32_t spouse = SpouseIn(marriage, person.rin);
        if (!IsWorthTelling(marriage, spouse)) return {};
        std::string text = MarriageSubject(person, sentencesBefore);
        if (spouse != 0) text += MarriedVerb(marriage) + NameOf(spouse);
        return text + WeddingClause(marriage, spouse != 0) + MrinClause(marriage.mrin) +
               MarriageEnding(marriage);
    }

    // The name and the pronoun take turns.
    std::string MarriageSubject(const IndivRecord& person, int sentencesBefore) const {
        // With nothing told yet, the name stands right before the verb. After one sentence comes "
        // He" or " She"; after two, the pronoun has had its turn, so the given name returns, as it
        // does when the sex is unknown.
        if (sentencesBefore == 0) return {};
        if (sentencesBefore == 1 && PronounOf(person)) return PronounOf(person);
        const std::string given(FieldText(person.given[0]));
        return " " + (given.empty() ? PlainName(person) : given);
    }

    std::string MrinLabel(int32_t mrin) const {
        if (suppressMrin_) return {};
        // The first marriage shows as baseMrin: with 1001, MRIN 5 becomes 1005. The sum is made in
        // 64 bits so that a large base cannot overflow.
        return "MRIN:" + std::to_string(int64_t{mrin} + numbering.baseMrin - 1);
    }

    std::string MrinClause(int32_t mrin) const {
        return suppressMrin_ ? "" : " (" + MrinLabel(mrin) + ")";
    }

    // Ordinal 2 and MRIN 7 with a base of 1 give "(2-MRIN:7) "; with MRINs suppressed "(2) "; with
    // ordinal 0 "(MRIN:7) ".
    std::string MarriageNumbers(int ordinal, int32_t mrin) const {
        const std::string numbers =
            BothOf(ordinal != 0 ? std::to_string(ordinal) : "", "-", MrinLabel(mrin));
        return numbers.empty() ? "" : "(" + numbers + ") ";
    }

    std::string Parentage(const IndivRecord& child) const {
        const Parents parents = ParentsOf(child.rin);
        if (parents.father == 0 && parents.mother == 0) return {};
        return KinshipOf(child) + BothOf(NameOf(parents.father), " and ", NameOf(parents.mother)) +
               MrinClause(parents.mrin);
    }

    std::string NamesOf(const Couple& couple) const {
        const auto subject = [&](int32_t rin) { return ShortSubject(PersonOf(rin)); };
        if (couple.husband == 0) return subject(couple.wife) + " and her spouse";
        if (couple.wife == 0) return subject(couple.husband) + " and his spouse";
        return subject(couple.husband) + " and " + subject(couple.wife);
    }

    static std::string PronounFor(const Couple& couple) {
        // Judged by the place in the couple, not by the recorded sex.
        return couple.husband == 0 ? "She" : couple.wife == 0 ? "He" : "They";
    }

    NameSuffix suffix_;
    bool suppressMrin_;
    bool capitalSurname_;
};

// Puts what `compose` returns into the caller's buffer.
template <typename Compose>
bool Deliver(char* buffer, Compose compose) {
    // copy() returns how many characters it wrote and adds no terminator, so its result is the
    // index for the null. Text past BOOK_TEXT_SIZE - 1 characters is cut, and the buffer must hold
    // BOOK_TEXT_SIZE. A null buffer gives false before anything is composed.
    return buffer && Guarded(false, [&] {
               buffer[compose().copy(buffer, BOOK_TEXT_SIZE - 1)] = '\0';
               return true;
           });
}

}  // namespace

void ReadBookNumbering(const std::string& directory) {
    const platform::IniFile settings(platform::FindFile(directory, kFamilySettingsFile));
    const auto base = [&](const char* key) {
        const auto value = static_cast<int32_t>(settings.GetInt("Family", key, 1));
        // A missing key and a stored 0 both come out as 1, which leaves the numbers unshifted.
        return value != 0 ? value : 1;
    };
    numbering = {base("BaseRin"), base("BaseMrin")};
}

}  // namespace korveld

using korveld::Deliver;
using korveld::Narrator;
using korveld::PersonOf;

void FORMATAHNMODIND(int32_t rin, char* text, uint32_t number, int32_t mrin, int16_t suffixKind,
                     int16_t suppressMrin, int16_t capitalSurname) {
    const Narrator narrator(suffixKind, suppressMrin, capitalSurname);
    Deliver(text, [&] { return narrator.PersonParagraph(PersonOf(rin), number, mrin); });
}

int32_t FORMATAHNMODSPOUSE(int32_t rin, char* text, int32_t mrin, int16_t suffixKind,
                           int16_t suppressMrin, int16_t capitalSurname, int32_t ordinal) {
    const MarrRecord marriage = korveld::MarriageOf(mrin);
    const int32_t spouse = korveld::SpouseIn(marriage, rin);
    if (!korveld::IsWorthTelling(marriage, spouse)) return 0;
    const Narrator narrator(suffixKind, suppressMrin, capitalSurname);
    const bool told = Deliver(
        text, [&] { return narrator.MarriageParagraph(PersonOf(rin), marriage, spouse, ordinal); });
    // A marriage told without a known spouse also returns 0, so 0 does not mean that the buffer is
    // untouched.
    return told ? spouse : 0;
}

void FORMATMODPOSTERITYHDR(int32_t mrin, int16_t namesAgain, char* text, int16_t capitalSurname,
                           int16_t lineBreaks) {
    const Narrator narrator(0, true, capitalSurname);
    Deliver(text, [&] {
        // The leading break belongs to the heading that repeats the names; the closing one comes
        // with both forms.
        const std::string lineBreak = lineBreaks ? "\r\n" : "";
        return (namesAgain ? lineBreak : "") +
               narrator.PosterityHeading(korveld::CoupleOf(mrin), namesAgain) + lineBreak;
    });
}

void FORMATMODABBREV(int32_t rin, char* text, int16_t suffixKind, int16_t capitalSurname) {
    const Narrator narrator(suffixKind, true, capitalSurname);
    Deliver(text, [&] { return narrator.ShortForm(PersonOf(rin)); });
}
