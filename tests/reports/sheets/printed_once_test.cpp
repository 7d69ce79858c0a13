// Whatever the family, the layout and the paper, the pages together show everything exactly once.
#include <random>
#include <sstream>

#include "corestore/korveld/sheet_pages.h"
#include "corestore/shared/queries.h"
#include "platform/text.h"
#include "tests/reports/sheets/sheet_test.h"

namespace test {
namespace {

using namespace marrowfen;
using Strings = std::vector<std::string>;

// The value of kind indexes the starts in MakeParagraph, so both lists must keep the same order.
struct Paragraph {
    enum Kind { Plain, Source, Control } kind;
    Strings words;  // The first begins with the mark or the tag.
};

struct Member {
    int32_t rin = 0;
    std::string name;
    std::vector<Paragraph> notes;
};

// Names only the first difference. Where one list runs out early, "the end" stands in for its
// missing entry; equal lists give "the end" for both.
void ExpectSameSequence(const Strings& printed, const Strings& wanted) {
    const auto [got, due] = std::ranges::mismatch(printed, wanted);
    EXPECT_EQ(got == printed.end() ? "the end" : *got, due == wanted.end() ? "the end" : *due)
        << "at position " << got - printed.begin();
}

// Every word of the notes has a "#" in it, or is a tag.
bool IsNoteLine(const DrawnText& drawn) {
    // A wrapped line without a "#" consists of tags alone, so it begins with one.
    return drawn.text.find('#') != std::string::npos || drawn.text.starts_with("TELEPHONE:");
}

// Splitting at blanks makes the result independent of where lines and pages break.
Strings NoteWordsOf(const RecordedReport& report) {
    Strings words;
    for (const RecordedPage& page : report) {
        for (const DrawnText& drawn : page.texts) {
            std::istringstream line(IsNoteLine(drawn) ? drawn.text : "");
            for (std::string word; line >> word;) words.push_back(word);
        }
    }
    return words;
}

template <typename Predicate>
Strings TextsOf(const RecordedReport& report, Predicate wanted) {
    Strings texts;
    for (const RecordedPage& page : report) {
        for (const DrawnText& drawn : page.texts) {
            if (wanted(drawn)) texts.push_back(drawn.text);
        }
    }
    return texts;
}

bool IsChildsName(const DrawnText& drawn) {
    return drawn.font.weight >= 600 && drawn.text.starts_with("Kid");
}

bool IsOtherMarriage(const DrawnText& drawn) {
    return drawn.text.starts_with("MRIN:  ");
}

// Takes the frame from the ends of the lines, which suits lines drawn from left to right and from
// top to bottom. Heights are negative down the page, so the lowest line has the smallest y. On a
// page without lines, left stays at INT_MAX and each text checked fails.
void ExpectFramedContent(const RecordedPage& page) {
    platform::Rect frame = {INT_MAX, 0, 0, 0};
    for (const DrawnLine& line : page.lines) {
        frame = {std::min(frame.left, line.from.x), 0, std::max(frame.right, line.to.x),
                 std::min(frame.bottom, line.to.y)};
    }
    int content = 0;
    for (const DrawnText& drawn : page.texts) {
        if (!IsNoteLine(drawn) && !IsOtherMarriage(drawn) && drawn.text != "Born") continue;
        ++content;
        EXPECT_TRUE(drawn.box.left > frame.left && drawn.box.right < frame.right &&
                    drawn.box.bottom > frame.bottom)
            << drawn;
    }
    EXPECT_GT(content, 0) << "an empty page";
}

class PrintedOnce : public SheetTest, public testing::WithParamInterface<int> {
protected:
    // The members are initialized before this body runs, in the order of declaration: seed first,
    // as paper and random depend on it. Each OneIn takes a number from the sequence, so a draw
    // added or moved changes what the later draws give for a seed.
    PrintedOnce() {
        options.FgrLayout = seed % 3;
        options.FgrIncludeSubmit = OneIn(2);
        options.ShowVesk = OneIn(2);
        options.FgrSuppressCtrl = options.IndSuppressCtrl = !OneIn(4);
        options.FgrOtherMarr = params.otherMarriages = !OneIn(5);
        options.AppendVal = APPEND_NOTHING;
        options.CapSurname = false;
    }

    // Both ends are possible: UpTo(2) gives 0, 1 or 2. With -1 it would divide by zero, so OneIn
    // needs at least 1.
    int UpTo(int most) { return static_cast<int>(random() % (most + 1)); }
    bool OneIn(int chances) { return UpTo(chances - 1) == 0; }

    Member AddMember(const std::string& given, char sex, int marriages, size_t noteBytes) {
        Member member = {sample::AddPerson(given, "Reed", sex), given + " Reed"};
        Marry(member, sex, marriages);
        std::string text;
        // Whole paragraphs are added until the size is reached, so the text may exceed noteBytes;
        // with 0 there are no notes.
        while (text.size() < noteBytes) {
            if (!text.empty()) text += "\r\n\r\n";
            const char* space = "";
            // std::exchange hands over the separator for this word and stores the one for the
            // next, so a paragraph starts without any.
            for (const std::string& word : member.notes.emplace_back(MakeParagraph()).words) {
                text += std::exchange(space, OneIn(40) ? "\r\n" : " ") + word;
            }
        }
        sample::SetNotes(member.rin, text);
        return member;
    }

    void Marry(const Member& member, char sex, int times) {
        for (int i = 0; i < times; ++i) {
            const int32_t other = sample::AddPerson("Partner", "Sedge", sex == 'M' ? 'F' : 'M');
            sample::AddMarriage(sex == 'M' ? member.rin : other, sex == 'M' ? other : member.rin);
        }
    }

    // Marks and tags also turn up inside paragraphs, where they mean nothing.
    Paragraph MakeParagraph() {
        Paragraph paragraph = {static_cast<Paragraph::Kind>(UpTo(2))};
        const char* const kStarts[] = {"#", "!#", "TELEPHONE:"};
        paragraph.words.push_back(kStarts[paragraph.kind]);
        for (int count = OneIn(6) ? UpTo(600) : UpTo(30); count > 0; --count) {
            // The running number makes the word unique, so a lost, repeated or misplaced one shows
            // up in the comparison. The tail of 0 to 7 letters varies the width, as in "12#eee".
            const std::string word = std::to_string(++wordCount) + "#" + std::string(UpTo(7), 'e');
            paragraph.words.push_back(OneIn(20) ? "TELEPHONE:" : OneIn(20) ? "!" + word : word);
        }
        return paragraph;
    }

    int SomeMarriages() { return OneIn(8) ? UpTo(60) : UpTo(3); }
    size_t SomeNotes() { return OneIn(3) ? 0 : OneIn(5) ? UpTo(6000) : UpTo(300); }
    size_t LongestNotes() { return seed % 12 == 1 ? 100'000 : UpTo(9000); }

    // Predicts what a report prints of the notes. FgrSuppressCtrl serves for both reports, because
    // the constructor gives IndSuppressCtrl the same value.
    void AddWantedWords(const Member& member, bool sourcesOnly, bool keepMarks, Strings& words) {
        for (const Paragraph& paragraph : member.notes) {
            if (sourcesOnly && paragraph.kind != Paragraph::Source) continue;
            if (options.FgrSuppressCtrl && paragraph.kind == Paragraph::Control) continue;
            const size_t first = words.size();
            words.insert(words.end(), paragraph.words.begin(), paragraph.words.end());
            // Only the opening mark goes, "!#" becoming "#"; a "!" on a later word stays.
            if (paragraph.kind == Paragraph::Source && !keepMarks) words[first].erase(0, 1);
        }
    }

    const int seed = GetParam();
    const platform::Size paper = std::array{kLetter, kA4, kSmallestPage}[seed / 3 % 3];
    std::mt19937 random{static_cast<uint32_t>(seed)};
    int wordCount = 0;
};

TEST_P(PrintedOnce, FamilyGroupRecord) {
    // Tom marries both before and after the marriage on the form, up to 30 + 1 + 29 = 60 times, so
    // that one may stand anywhere among them.
    std::vector<Member> members = {AddMember("Tom", 'M', UpTo(30), LongestNotes()),
                                   AddMember("Ann", 'F', SomeMarriages(), SomeNotes())};
    params.mrin = sample::AddMarriage(members[0].rin, members[1].rin);
    params.notes = seed % 4 == 0 ? FGRNOTES_SOURCES : seed % 7 == 0 ? FGRNOTES_NONE : FGRNOTES_ALL;
    Marry(members[0], 'M', UpTo(29));
    Strings children;
    // The 18 seeds give 18 different counts, from 0 to 29. Seed 5 gives 35 % 31 = 4, which adds
    // Kid4 down to Kid1.
    for (int count = seed * 7 % 31; count > 0; --count) {
        members.push_back(AddMember("Kid" + std::to_string(count), "MF"[count % 2], SomeMarriages(),
                                    SomeNotes()));
        sample::AddChild(params.mrin, members.back().rin);
        children.push_back(members.back().name);
    }
    Strings marriages, words;
    for (const Member& member : members) {
        const std::vector<int32_t> all = korveld::MarriagesOf(member.rin);
        for (const int32_t mrin : all) {
            // A child's first marriage counts as being on the form, so a child with MRINs 12, 13
            // and 14 is expected to list 13 and 14. Reading all[0] inside the loop means that the
            // list can't be empty here.
            const bool onForm = mrin == (member.name.starts_with("Kid") ? all[0] : params.mrin);
            if (params.otherMarriages && !onForm)
                marriages.push_back("MRIN:  " + std::to_string(mrin));
        }
        if (params.notes != FGRNOTES_NONE)
            AddWantedWords(member, params.notes == FGRNOTES_SOURCES, false, words);
    }

    const RecordedReport report = Print(RPT_FAMILY_GROUP, paper);

    ExpectSameSequence(TextsOf(report, IsChildsName), children);
    ExpectSameSequence(TextsOf(report, IsOtherMarriage), marriages);
    ExpectSameSequence(NoteWordsOf(report), words);
    for (size_t page = 1; page <= report.size(); ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(
            report[page - 1].Find(platform::Format("Page %zu of %zu", page, report.size())));
        ExpectFramedContent(report[page - 1]);
    }
}

TEST_P(PrintedOnce, IndividualSummary) {
    const Member member = AddMember("Tom", 'M', seed % 5 == 0 ? 0 : UpTo(100), LongestNotes());
    // The assignment also puts the other parameters back to their defaults, otherMarriages
    // included.
    params = {.startRin = member.rin, .notes = 1};
    Strings marriages, words;
    for (const int32_t mrin : korveld::MarriagesOf(member.rin))
        marriages.push_back(std::to_string(mrin));
    AddWantedWords(member, false, true, words);

    const RecordedReport report = Print(RPT_INDIV_SUMMARY, paper);

    // The words of the notes hold a "#" or are tags, so they don't pass. An empty text would, but
    // RecordedPage::DrawText drops those.
    const auto isNumber = [](const DrawnText& drawn) {
        return drawn.text.find_first_not_of("0123456789") == std::string::npos;
    };
    ExpectSameSequence(TextsOf(report, isNumber), marriages);
    ExpectSameSequence(NoteWordsOf(report), words);
    EXPECT_EQ(std::ranges::count(StringsOf(report), "Notes"), words.empty() ? 0 : 1);
    // Starts at the second page, as the first may hold neither marriages nor notes.
    for (size_t page = 1; page < report.size(); ++page) {
        EXPECT_TRUE(std::ranges::any_of(
            report[page].texts,
            [&](const DrawnText& drawn) { return isNumber(drawn) || IsNoteLine(drawn); }))
            << "page " << page + 1 << " is empty";
    }
}

// Seeds 0 to 17 cover each of the nine pairs of layout and paper twice: seeds 7 and 16 both have
// layout 1 and the paper at index 2.
INSTANTIATE_TEST_SUITE_P(Seeds, PrintedOnce, testing::Range(0, 18));

}  // namespace
}  // namespace test
