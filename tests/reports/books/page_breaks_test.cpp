// Whatever the family, the options and the page height, breaking a book into pages loses nothing,
// doubles nothing, and gives true page numbers.
#include <map>
#include <random>
#include <sstream>

#include "corestore/korveld/book_pages.h"
#include "tests/reports/books/book_test.h"

namespace marrowfen {
namespace {

using namespace sample;
using test::DrawnText;
using test::RecordedPage;
using test::RecordedReport;

constexpr int kWidth = 6500;
// Leaves room for over 120,000 lines, so that the text before the index is not broken.
constexpr int kEndlessHeight = 10'000'000;

// Five generations with cousin marriages, second marriages and unknown spouses. The wanted words of
// everyone's notes count up, "w17_1 w17_2 ... w17_end", and the unwanted ones are "hidden".
class RandomFamily {
public:
    // Each generation marries first and has its children afterwards, so husbands come from the
    // generation before. As each marriage yields a daughter and a son, the list of sons is not
    // empty when the next round draws from it.
    explicit RandomFamily(unsigned seed) : random_(seed) {
        first = Add('M');
        std::vector<int32_t> sons = {first};
        std::vector<int32_t> daughters;
        for (int generation = 2; generation <= 5; ++generation) {
            std::vector<int32_t> marriages;
            for (size_t i = 0; i < 3; ++i) {
                const int32_t outsider = Below(2) ? Add('F') : 0;
                // The first two marriages take daughters of the generation before, which makes the
                // cousin marriages; with none there yet, and in the third marriage, the wife is an
                // outsider or 0 for unknown.
                const int32_t wife = i < daughters.size() && i < 2 ? daughters[i] : outsider;
                // A son may be drawn more than once, which gives him a second marriage with
                // children.
                marriages.push_back(AddMarriage(sons[Below(sons.size())], wife, {}, SomeEvent()));
            }
            sons.clear();
            daughters.clear();
            for (const int32_t mrin : marriages) {
                AddChild(mrin, daughters.emplace_back(Add('F')));
                AddChild(mrin, sons.emplace_back(Add('M')));
                for (int i = Below(3); i > 0; --i)
                    AddMarriage(sons.back(), Add('F'), {}, SomeEvent());
            }
        }
        last = sons.front();
    }

    int32_t first = 0;
    int32_t last = 0;

private:
    // Gives 0 to limit - 1, so the limit must not be 0. The sequence of mt19937 is fixed by the
    // standard, and the plain remainder adds nothing that differs between libraries.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }

    EventValue SomeEvent() {
        // Two events in three get a date and a place.
        return Below(3) ? Event(Date(1800 + Below(99), 1, 9), "Long Meadow, Northern Shire")
                        : Event(Date());
    }

    int32_t Add(char sex) {
        IndivRecord person = Person(sex == 'M' ? "Nils" : "Anna", Below(2) ? "Berg" : "Holm", sex);
        for (EventValue* event : {&person.birth, &person.christening, &person.death})
            *event = SomeEvent();
        const int32_t rin = AddPerson(person);
        // The notes name the person's number, so they wait until AddPerson has given it.
        if (Below(2)) SetNotes(rin, SomeNotes("w" + std::to_string(rin) + "_"));
        return rin;
    }

    std::string SomeNotes(const std::string& stem) {
        static constexpr const char* kBreaks[] = {"\r\n", "\r\n\r\n", "\r\n\r\n!",
                                                  "\r\n\r\n\r\ntelephone:\r\nhidden\r\n\r\n"};
        std::string notes;
        for (int word = 1, count = Below(70); word <= count; ++word) {
            // About one word in twenty is followed by a break instead of a blank; one kind starts
            // a source paragraph, and another inserts a telephone paragraph whose text must not be
            // printed.
            notes += stem + std::to_string(word) + (Below(20) ? " " : kBreaks[Below(4)]);
        }
        return notes + stem + "end";
    }

    std::mt19937 random_;
};

bool IsFooter(const DrawnText& drawn) {
    return drawn.font.height == 100;
}

bool IsIndex(const RecordedPage& page) {
    return page.Find("Name") != nullptr;
}

// Without the two things that depend on the pages: their numbers, and who is said to have children.
std::vector<std::string> WordsOf(const RecordedReport& book) {
    std::vector<std::string> words;
    for (const RecordedPage& page : book) {
        if (IsIndex(page)) break;
        for (const DrawnText& drawn : page.texts) {
            if (IsFooter(drawn)) continue;
            // "They had the following children:" and "Gus and Bea had the following children:"
            // both keep just " had the following children:", and a reference loses its " on page
            // 3.", so different page breaks give the same words.
            const size_t children = drawn.text.find(" had the following");
            std::istringstream line(children != std::string::npos
                                        ? drawn.text.substr(children)
                                        : drawn.text.substr(0, drawn.text.find(" on page ")));
            for (std::string word; line >> word;) words.push_back(word);
        }
    }
    return words;
}

void ExpectWholeNotes(const std::vector<std::string>& words) {
    // The number of the note word that must come next; 1 means that no notes are open. "w17_1
    // w17_2 w17_end" takes it from 1 to 2 to 3 and back to 1, and any other word in between fails.
    int next = 1;
    for (const std::string& word : words) {
        EXPECT_EQ(word.find("hidden"), std::string::npos);
        if (word.size() < 2 || word[0] != 'w' || !std::isdigit(word[1])) {
            EXPECT_EQ(next, 1) << "notes break off before " << word;
        } else if (word.ends_with("_end")) {
            next = 1;
        } else {
            EXPECT_TRUE(word.ends_with("_" + std::to_string(next++))) << word;
        }
    }
}

// Whether the text has the name at that position, and not a longer one: "BERG-1" is not "BERG-12".
bool HasNameAt(const std::string& text, size_t position, const std::string& name) {
    // The first test keeps compare from throwing; at the very end of the text, reading one past
    // gives '\0', which is no digit.
    return position <= text.size() && text.compare(position, name.size(), name) == 0 &&
           !std::isdigit(text[position + name.size()]);
}

bool HasEntry(const RecordedPage& page, const std::string& number, const std::string& name) {
    return std::ranges::any_of(page.texts, [&](const DrawnText& drawn) {
        return HasNameAt(drawn.text, 0, number + ".  " + name);
    });
}

bool HasChild(const RecordedPage& page, const std::string& number, const std::string& name) {
    for (size_t i = 3; i < page.texts.size(); ++i) {
        // A child's number, sex letter, numeral and name are drawn in that order, so the number is
        // three texts before the name.
        if (page.texts[i - 3].text == number && HasNameAt(page.texts[i].text, 0, name)) return true;
    }
    return false;
}

bool HasSpouse(const RecordedPage& page, const std::string& name) {
    return std::ranges::any_of(page.Containing(" married ("), [&](const DrawnText& drawn) {
        return HasNameAt(drawn.text, drawn.text.find(") ") + 2, name);
    });
}

// Returns how many there are.
int ExpectTrueReferences(const RecordedReport& book) {
    int count = 0;
    for (const std::string& text : test::StringsOf(book)) {
        const size_t end = text.find(" is printed as #");
        if (end == std::string::npos) continue;
        ++count;
        // From "14.  Adam Berg is printed as #8 on page 1." come the name "Adam Berg", the number
        // 8 and the page 1, which is element 0 of the book; stoi stops at the first character
        // after the digits.
        const size_t begin = text.find_first_not_of("0123456789. ");
        const std::string name = text.substr(begin, end - begin);
        const std::string number = std::to_string(std::stoi(text.substr(text.find('#') + 1)));
        const RecordedPage& page = book.at(std::stoi(text.substr(text.rfind(' '))) - 1);
        EXPECT_TRUE(HasEntry(page, number, name) || HasChild(page, number, name)) << text;
    }
    return count;
}

// The cells of each row by the heading that they stand under, with those left blank filled in.
std::vector<std::map<std::string, std::string>> IndexRowsOf(const RecordedPage& page) {
    std::vector<std::map<std::string, std::string>> rows;
    int top = page.Find("Name")->box.top;
    for (const DrawnText& cell : page.texts) {
        if (IsFooter(cell) || cell.box.top >= page.Find("Name")->box.top) continue;
        if (std::exchange(top, cell.box.top) != cell.box.top) {
            // A row starts as a copy of the one above, which fills in a blank name. Notes are
            // erased, since a blank there means that there are none.
            rows.push_back(rows.empty() ? decltype(rows)::value_type{} : rows.back());
            rows.back().erase("Notes");
        }
        if (cell.text == "S") rows.back()["ID"] += "S";
        for (const char* column : {"Name", "ID", "Page", "Notes"}) {
            const DrawnText* heading = page.Find(column);
            // A cell belongs to the heading that it overlaps from left to right.
            if (heading && cell.box.left < heading->box.right &&
                cell.box.right > heading->box.left) {
                rows.back()[column] = cell.text;
            }
        }
    }
    return rows;
}

// Returns the number of rows.
size_t ExpectTrueIndex(const RecordedReport& book) {
    size_t count = 0;
    for (const RecordedPage& indexPage : book) {
        if (!IsIndex(indexPage)) continue;
        for (auto& row : IndexRowsOf(indexPage)) {
            ++count;
            const std::string& name = row["Name"];
            const std::string& id = row["ID"];
            const RecordedPage& page = book.at(std::stoi(row["Page"]) - 1);
            EXPECT_TRUE(id.ends_with('S') ? HasSpouse(page, name)
                                          : HasEntry(page, id, name) || HasChild(page, id, name))
                << id << " " << name;
            if (!row.contains("Notes")) continue;
            EXPECT_TRUE(book.at(std::stoi(row["Notes"]) - 1).Find(id + ".  " + name))
                << id << " " << name;
        }
    }
    return count;
}

void ExpectTextAboveTheFooter(const RecordedReport& book) {
    for (const RecordedPage& page : book) {
        // Heights are negative downwards: a page of 2700 has this limit at -1950, and a text must
        // start at -1784 or above.
        const int rule = 750 - page.PageSize().height;
        for (const DrawnText& drawn : page.texts) {
            if (IsFooter(drawn)) continue;
            EXPECT_TRUE(drawn.box.top - 166 >= rule && drawn.box.right <= kWidth - 500) << drawn;
        }
    }
}

class PageBreaks : public test::BookTest,
                   public testing::WithParamInterface<std::tuple<ReportKind, int, bool>> {};

TEST_P(PageBreaks, LoseNothingAndGiveTruePageNumbers) {
    const auto [kind, repeatMode, embedNotes] = GetParam();
    // The last two terms run from 0 to 5 within a kind, so each of the twelve combinations has a
    // seed of its own, the same in each run.
    const RandomFamily family(kind * 6 + repeatMode * 2 + embedNotes);
    const int32_t start = kind == RPT_AHNENTAFEL ? family.last : family.first;
    options.BkRepeat = repeatMode;
    options.BkEmbedNotes = embedNotes;

    // The unbroken book is the yardstick, so it is checked by itself before the others are
    // compared with it.
    const RecordedReport unbroken = Print(kind, start, {kWidth, kEndlessHeight});
    const std::vector<std::string> words = WordsOf(unbroken);
    const size_t indexRows = ExpectTrueIndex(unbroken);
    ExpectWholeNotes(words);
    ASSERT_GT(indexRows, 5u);

    // These heights give 14, 18, 22, 37 and 108 lines a page.
    for (const int height : {2700, 3000, 3350, 4600, 10500}) {
        SCOPED_TRACE(height);
        options.BkNewPg = height == 4600;
        const RecordedReport book = Print(kind, start, {kWidth, height});
        EXPECT_EQ(WordsOf(book), words);
        EXPECT_EQ(ExpectTrueIndex(book), indexRows);
        // References must be there unless repeats are told in full; the marriages between
        // relatives are what makes people repeat.
        EXPECT_EQ(ExpectTrueReferences(book) > 0, repeatMode != BOOKREPEAT_FULL);
        ExpectTextAboveTheFooter(book);
        test::ExpectNoOverlaps(book);
        const auto [computed, resumed] = LinesComputedAndResumed(kind, start, {kWidth, height});
        EXPECT_EQ(resumed, computed);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, PageBreaks,
                         testing::Combine(testing::Values(RPT_AHNENTAFEL, RPT_MODIFIED_REGISTER),
                                          testing::Range(0, 3), testing::Bool()));

}  // namespace
}  // namespace marrowfen
