/*
 * Holds the notes store to two promises: text comes back as it was typed, and saving it again
 * leaves the notes file byte for byte the same. The tests go through the DLL calls and then look
 * at the raw 256-byte blocks, which hold a two-byte link to the next block and 254 bytes of a
 * stream that runs on across them. Fixed texts cover chosen edges, and seeded generators cover the
 * combinations between them. Some tests write old or damaged blocks straight into the file, and
 * these count on the first notes saved starting at block 2.
 */
#include <array>
#include <random>

#include "tests/corestore/records/store_test.h"
#include "tests/support/note_texts.h"

namespace test {
namespace {

class NotesTest : public StoreTest {
protected:
    // Added while the fixture is constructed, after its StoreTest base, so a test starts with a
    // person who has no notes yet.
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
};

std::string Words(size_t count) {
    // The byte counts in the tests below rest on the length, 5n - 1 characters: 15 words are 74.
    // The count must be at least 1.
    std::string text = "word";
    while (--count > 0) text += " word";
    return text;
}

class TypedNotesTest : public NotesTest {
protected:
    // The notes file from its first text block on.
    std::string Blocks() const { return Bytes("notes2.dat").substr(2 * 256); }

    // Saves the text, reads it, and saves what was read.
    std::string SavedTwice(const std::string& typed) {
        SetNotes(rin, typed);
        const std::string read = NotesOf(rin);
        // Equal blocks mean that the text read leads to the same stored lines as the text typed,
        // and that the rewrite took the same blocks in the same order.
        const std::string blocks = Blocks();
        SetNotes(rin, read);
        EXPECT_EQ(Blocks(), blocks) << "a second save changed the notes file: " << typed;
        return read;
    }
};

TEST_F(TypedNotesTest, TextComesBackAsItWasTyped) {
    // With the period this is 79 characters, the longest line that is stored. What follows has to
    // start another line, and the cases differ in what must come back between the two: a blank, a
    // line break or a paragraph break.
    const std::string sentence = std::string(78, 'x') + ".";
    const std::string address = "The Old Rectory, Church Lane, Little Snoring, Norfolk";
    const std::string typed[] = {
        "ab",
        Words(400),
        "short\r\nlines",
        Words(11) + "\r\nnext",
        Words(11) + ".\r\nnext",
        Words(11) + "\r\n  indented",
        sentence + " More",
        sentence + "\r\nMore",
        sentence + "\r\n\r\nMore",
        " " + std::string(80, 'x'),
        "blank ",
        "was listed as " + Filler(63) + "2.5 acres in 1843.",
        Filler(77) + "4.11.1790 at the farm",
        Filler(76) + "St.John, his brother",
        Filler(78) + " two blanks",
        "See " + WebAddress(120) + " for the register.",
        WebAddress(300),
        address + "\r\nSpringfield, Ohio\r\nUSA",
        "Letters of\r\n" + WebAddress(90),
        " \r\n" + WebAddress(79),
        "a" + std::string(100, ' ') + "b",
        "trailing  \r\nblanks  ",
        "BIRTH: " + WebAddress(75) + "\r\n\r\n!DEATH: " + Filler(72) + "Mr. Wm. Jas.",
        "Malm\xF6, \x8Aibenik and \x9Cuvres\tcost \x80 5",
        "Source:\r\n" + WebAddress(71) + "\r\nAccessed 4.11.2020.",
        "Source:\r\n" + WebAddress(100) + "\r\nAccessed",
    };
    for (const std::string& text : typed) EXPECT_EQ(SavedTwice(text), text);

    // These do not come back as typed: blank lines at either end go, a run of them shrinks to one,
    // the characters 1 to 3 are dropped, and a lone \n or \r becomes \r\n.
    const std::pair<std::string, std::string> squeezed[] = {
        {"\r\n\r\none\r\n\r\n\r\n\r\ntwo\r\n\r\n", "one\r\n\r\ntwo"},
        {"flag\1byte, run\2on\3\r\nand\3\3", "flagbyte, runon\r\nand"},
        {"first line\nsecond\rthird\n\nnext", "first line\r\nsecond\r\nthird\r\n\r\nnext"},
        {"\r\n", ""},
    };
    for (const auto& [text, read] : squeezed) EXPECT_EQ(SavedTwice(text), read);
    // The last text comes to nothing, which must leave the person without notes rather than with
    // an empty chain.
    EXPECT_EQ(DLLISNOTES(rin), 0);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// Each line as the notes file held it before lines had joints: flag, text, NUL.
std::string OldStream(std::initializer_list<std::string> lines) {
    std::string stream;
    for (const std::string& line : lines) stream += line + '\0';
    return stream;
}

TEST_F(TypedNotesTest, NotesWrittenBeforeJointsReadAsTheyDid) {
    const std::string measured = "was listed as " + Filler(63) + "2.";
    const std::string sentence = std::string(78, 'x') + ".";
    const std::string address = "The Old Rectory, Church Lane, Little Snoring, Norfolk";
    // These lines do not tell whether their break was typed, so the reader has to judge. The 5
    // characters of "short" keep their break, while the 53 of the address are joined to
    // "Springfield" by a blank. A NUL flag needs the s suffix to survive in the literal, and "\0"s
    // stands apart from "5 acres" because "\05" would be a single octal escape.
    const std::pair<std::string, std::string> cases[] = {
        {OldStream({"\1" + measured, "\0"s + "5 acres in 1843."}), measured + " 5 acres in 1843."},
        {OldStream({"\1" + WebAddress(79), "\0"s + WebAddress(100).substr(79)}),
         WebAddress(79) + " " + WebAddress(100).substr(79)},
        {OldStream({"\1" + address, "\0Springfield"s}), address + " Springfield"},
        {OldStream({"\1short", "\0lines"s}), "short\r\nlines"},
        {OldStream({"\1Letters of", "\0"s + WebAddress(70)}), "Letters of " + WebAddress(70)},
        {OldStream({"\1" + sentence, "\0 More"s}), sentence + " More"},
        {OldStream({"\1 " + std::string(49, 'x'), "\0More"s}),
         " " + std::string(49, 'x') + "\r\nMore"},
        {OldStream({"\1" + Words(15), "\0"s + Words(15), "\1two"}), Words(30) + "\r\n\r\ntwo"},
    };
    for (const auto& [stream, read] : cases) {
        SetNotes(rin, "x");
        DLLQUICKCLOSEFILES();
        // Block 2 starts at byte 512 and its link takes two bytes, so the stream goes in at 514.
        // It must fit in the 254 bytes left, since the link stays 0. The files are closed
        // meanwhile, so that the notes are read from the patched file.
        Patch(DatabaseFile("notes2.dat"), 2 * 256 + 2, stream);
        ASSERT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
        EXPECT_EQ(NotesOf(rin), read);
    }
}

// Texts as people type and import them, each from its own seed.
class NotesText {
public:
    explicit NotesText(unsigned seed) : random_(seed) {}

    std::string Make() {
        std::string text;
        for (int count = Between(1, 4); count-- > 0;) {
            if (!text.empty()) text += "\r\n\r\n";
            text += Paragraph();
        }
        return text;
    }

private:
    // Both ends are included. The standard leaves the distribution's results to the library, so a
    // seed stands for the same text only with the same standard library.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool OneIn(int n) { return Between(1, n) == 1; }

    template <size_t n>
    std::string_view AnyOf(const std::array<std::string_view, n>& words) {
        return words[Between(0, n - 1)];
    }

    std::string Word() {
        // A hex escape swallows any hex digits after it, so "\xF1" and "ez", like "\x80" and "5",
        // are two literals that the compiler joins into one word. The size has to match the list:
        // with too large a number the rest would be empty words.
        static constexpr std::array<std::string_view, 40> kWords = {
            "the",
            "of",
            "farm",
            "was",
            "measured",
            "acres",
            "in",
            "1843.",
            "2.5",
            "4.11.1790",
            "St.John",
            "Mr.",
            "Wm.",
            "Jas.",
            "Dr.",
            "e.g.",
            "i.e.",
            "No.",
            "1,250",
            "baptised",
            "parish",
            "register",
            "Malm\xF6",
            "G\xF6teborg",
            "\xC6r\xF8",
            "Nu\xF1"
            "ez",
            "\x8Aibenik",
            "\x9Cuvre",
            "\x80"
            "5",
            "\x93quoted\x94",
            "son",
            "daughter",
            "(see",
            "above)",
            "co.",
            "Ltd.",
            "U.S.A.",
            "vol.",
            "p.",
            "12.",
        };
        // Up to 160 characters without a blank, so a single word can need more than two stored
        // lines and has to be cut in the middle.
        if (OneIn(40)) return WebAddress(Between(40, 160));
        if (OneIn(200)) return std::string(Between(1, 3), '\t');
        return std::string(AnyOf(kWords));
    }

    // Inside the class this hides the free function of the same name, and unlike that one it takes
    // 0, which gives an empty line.
    std::string Words(int count) {
        std::string line;
        while (count-- > 0) {
            if (!line.empty()) line += OneIn(15) ? "  " : " ";
            line += Word();
        }
        return line;
    }

    std::string Paragraph() {
        static constexpr std::array<std::string_view, 8> kTags = {
            "BIRTH: ", "!BIRTH: ",   "DEATH: ",          "!BURIAL: ",
            "NOTE: ",  "TELEPHONE:", "MAILADDRESS:\r\n", "BIOGRAPHY: "};
        std::string paragraph = OneIn(3) ? std::string(AnyOf(kTags)) : "";
        if (OneIn(3)) {
            // An address, or other short lines, many of them long and without a period.
            for (int line = Between(2, 5); line-- > 0;) {
                paragraph += (OneIn(6) ? "  " : "") + Words(Between(1, 12));
                if (line > 0) paragraph += "\r\n";
            }
        } else {
            paragraph += Words(Between(1, 90));
        }
        // A blank at the end of a paragraph must survive before a paragraph break as well as at
        // the end of the notes.
        if (OneIn(25)) paragraph += " ";
        return paragraph;
    }

    std::mt19937 random_;
};

// Lines of any length up to a little more than a stored line, either of words or of one long
// word, so that two lines' lengths meet at every sum that the reader weighs.
std::string RandomLines(unsigned seed) {
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    std::string text;
    for (int lines = between(1, 6); lines-- > 0;) {
        // A stored line ends at 79 characters, so about a fifth of these lines have to be split.
        const size_t length = between(1, 100);
        const bool words = between(0, 1) == 0;
        std::string line(1, 'a');
        while (line.size() < length) {
            const int pick = between(0, 9);
            // In a line of words a pick of 0 gives a blank, but never a second one in a row;
            // otherwise it gives 'a'. A pick of 1 gives a period, and 2 to 9 give 'c' to 'j'.
            line += words && pick == 0 && line.back() != ' ' ? ' ' : pick == 1 ? '.' : 'a' + pick;
        }
        text += line;
        if (lines > 0) text += between(0, 7) ? "\r\n" : "\r\n\r\n";
    }
    return text;
}

// The longest run of characters between line ends in blocks of the notes file.
size_t LongestStoredLine(const std::string& blocks) {
    size_t longest = 0;
    for (size_t at = 0, run = 0; at < blocks.size(); ++at) {
        // The first two bytes of a block are its link and not text. The run is not reset here,
        // since a line may go on in the next block.
        if (at % 256 < 2) continue;
        // The bytes 0 and 1 serve as flags and 0 also ends a line, so none of them counts towards
        // a length.
        run = blocks[at] == '\0' || blocks[at] == '\1' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(TypedNotesTest, SeededTextsComeBackAndSaveAgainUnchanged) {
    size_t longest = 0;
    for (int round = 0; round < 2 * Rounds(3000); ++round) {
        const std::string text = round % 2 ? RandomLines(round) : NotesText(round / 2).Make();
        SetNotes(rin, text);
        ASSERT_EQ(NotesOf(rin), text) << "seed " << round;
        if (text.starts_with("BIRTH: ")) {
            // Reading by tag gives the paragraphs under that tag together, so only the first is
            // compared. "BIRTH: " takes 7 characters: for "BIRTH: farm" the end is 11, and the 4
            // characters of "farm" must match. Without a paragraph break, find gives npos and the
            // size is taken instead.
            const size_t end = std::min(text.find("\r\n\r\n"), text.size());
            ASSERT_EQ(TagNotesOf(rin, "BIRTH:").substr(0, end - 7), text.substr(7, end - 7));
        }
        const std::string blocks = Blocks();
        SetNotes(rin, text);
        ASSERT_EQ(Blocks(), blocks) << "seed " << round;
        longest = std::max(longest, LongestStoredLine(blocks));
    }
    EXPECT_LE(longest, 79u);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

// The notes file after each of the appends to one person's notes, in a new database where
// another's notes are deleted halfway, so that blocks come from the free list too. With `reopen`,
// the files are opened afresh before each append, which then reads the notes it appends to.
std::vector<std::string> FilesAfterAppends(const std::string& directory,
                                           const std::vector<std::string>& texts, bool reopen) {
    EXPECT_EQ(DLLCLOSEDBFILE(), 1);
    EXPECT_EQ(DLLCREATEDBFILE(directory.c_str()), 1);
    EXPECT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
    const int32_t other = AddPerson("Bo", "Lee", 'M');
    SetNotes(other, Words(300));
    std::vector<std::string> files;
    for (size_t i = 0; i < texts.size(); ++i) {
        // With the nine texts of the test below this comes before the fifth append, so earlier
        // appends take new blocks and later ones can take freed ones.
        if (i == texts.size() / 2) DLLDELETENOTES(other);
        if (reopen) {
            DLLQUICKCLOSEFILES();
            EXPECT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
        }
        EXPECT_GE(DLLSAVENOTES(rin, texts[i].c_str(), 1, 0), 0);
        // Read while the store still has the file open, so an append must have reached the file by
        // the time it returns.
        files.push_back(ReadFile(platform::JoinPath(directory, "notes2.dat")));
    }
    return files;
}

// An append to notes written since the files were opened goes on from the end of their stream,
// and comes to what reading them and storing the whole text again would.
TEST_F(TypedNotesTest, AnAppendStoresWhatStoringTheWholeTextWould) {
    const std::string written = MakeDirectory("written");
    const std::string read = MakeDirectory("read");
    for (int round = 0; round < Rounds(150); ++round) {
        NotesText notes(round);
        // A fragment first, which the next text continues, and texts that begin with a blank
        // or a paragraph break, as the import's do.
        std::vector<std::string> texts = {"ab", "cdefghijklmnopq", " " + notes.Make()};
        for (int i = 0; i < 6; ++i) {
            // Odd turns begin with a paragraph break. Turns 0 and 3 use the same random lines,
            // once without the break and once with it.
            texts.push_back((i % 2 ? "\r\n\r\n" : "") +
                            (i % 3 ? notes.Make() : RandomLines(round)));
        }
        const std::vector<std::string> appended = FilesAfterAppends(written, texts, false);
        const std::vector<std::string> stored = FilesAfterAppends(read, texts, true);
        for (size_t i = 0; i < texts.size(); ++i) {
            // A plain comparison, because ASSERT_EQ would print both files in full when they
            // differ.
            ASSERT_TRUE(appended[i] == stored[i]) << "seed " << round << ", append " << i;
        }
    }
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(NotesTest, LinesRunOnAcrossBlocksWhichARewriteReuses) {
    std::string stream = "\1" + Words(15) + '\0';
    for (int line = 1; line < 7; ++line) stream += '\0' + Words(15) + '\0';
    // Seven lines of 1 + 74 + 1 bytes make 532, which is 254 + 254 + 24. Blocks 2 and 3 are
    // therefore full and link to 3 and 4, and block 4 ends the chain with a link of 0. The blank
    // between two lines is not stored.
    const std::string blocks = "\3\0"s + stream.substr(0, 254) + "\4\0"s + stream.substr(254, 254) +
                               Padded("\0\0"s + stream.substr(508), 256);
    // The second save must give the same first block and the same bytes, which shows that it took
    // the old blocks again instead of adding three more.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(DLLSAVENOTES(rin, Words(105).c_str(), 0, 0), 2);
        EXPECT_EQ(Bytes("notes2.dat").substr(256), Padded("", 256) + blocks);
    }
    EXPECT_EQ(DLLDELETENOTES(rin), 1);
    // The chain is freed as a whole: block 1, which heads the free list, now links to 2, and 2
    // still links to 3, with their text gone.
    EXPECT_EQ(Bytes("notes2.dat").substr(256, 512), Padded("\2", 256) + Padded("\3", 256));
}

TEST_F(NotesTest, AppendingStartsAParagraphUnlessTheNotesAreAFragment) {
    // "abc" is short enough to count as a fragment, so "d" is joined straight to it. The four
    // characters of "abcd" are not, so "e" starts a paragraph.
    for (const char* text : {"abc", "d", "e"}) DLLSAVENOTES(rin, text, 1, 0);
    EXPECT_EQ(NotesOf(rin), "abcd\r\n\r\ne");
}

TEST_F(NotesTest, TaggedParagraphsAreReadAndReplacedInPlace) {
    const std::string longTag = std::string(29, 'X') + ":";
    SetNotes(rin,
             "BIRTH: one\r\n\r\nBIRTH:x\r\n\r\nDEATH: d\r\n\r\nBIRTH:\r\ntwo\r\n\r\n" + longTag);
    // "BIRTH:x" is no tag, because neither a blank nor a line break follows the colon, and the 30
    // characters of the long one are too many.
    EXPECT_THAT(NoteTagsOf(rin), ElementsAre("BIRTH:", "DEATH:", "BIRTH:"));
    // The blank after a tag is dropped, but a line break after it belongs to the text, which is
    // why three breaks stand between "one" and "two".
    EXPECT_EQ(TagNotesOf(rin, "BIRTH:"), "one\r\n\r\n\r\ntwo");
    EXPECT_EQ(TagNotesOf(rin, "birth:"), "");

    // Three paragraphs meet two places: "a" and "b" take those of the old ones, and "c" goes to
    // the end with a tag of its own.
    DLLSAVETAGNOTES(rin, "a\r\n\r\nb\r\n\r\nc", "BIRTH:", 0);
    EXPECT_EQ(NotesOf(rin), "BIRTH: a\r\n\r\nBIRTH:x\r\n\r\nDEATH: d\r\n\r\nBIRTH: b\r\n\r\n" +
                                longTag + "\r\n\r\nBIRTH: c");
    DLLSAVETAGNOTES(rin, nullptr, "BIRTH:", 0);
    EXPECT_EQ(NotesOf(rin), "BIRTH:x\r\n\r\nDEATH: d\r\n\r\n" + longTag);

    // With RIN 0 the notes belong to nobody, so the caller has to keep the number returned, which
    // is the chain's first block. Removing the only paragraph frees the chain and gives 0.
    const int32_t head = DLLSAVETAGNOTES(0, "unowned", "NAME:", 1);
    EXPECT_EQ(NotesOf(head, true), "NAME: unowned");
    EXPECT_EQ(DLLSAVETAGNOTES(head, nullptr, "NAME:", 1), 0);
    EXPECT_EQ(DLLDELETERECORD(head, STORE_NOTES), 0)
        << "freeing a chain twice would loop the free list";

    const NoteTagNode tags{"BIRTH:"};
    // Unlike reading by tag, skipping ignores case. It returns a pointer to the first paragraph
    // whose tag is not listed, or null when none is left.
    EXPECT_STREQ(DLLSKIPINVALIDNOTES("birth: a\r\n\r\nBirth:\r\nb\r\n\r\nRest", &tags), "Rest");
    EXPECT_EQ(DLLSKIPINVALIDNOTES("BIRTH: all\r\n\r\n", &tags), nullptr);
}

TEST_F(NotesTest, ADamagedChainGivesWhatItHasAndIsNotReplaced) {
    SetNotes(rin, Words(105));
    // The chain is 2, 3, 4. A link from 3 back to 2 makes a loop, and 99 lies beyond the file.
    for (const auto& [next, message] : {std::pair{2, kEndlessLoop}, {99, kInvalidPointer}}) {
        Damage(InNotes(3), next);
        // Blocks 2 and 3 hold 508 bytes of the stream: six lines of 15 words and ten words of the
        // seventh. That makes 100 words before the damage, so 95 are sure to be read.
        EXPECT_THAT(NotesOf(rin), testing::StartsWith(Words(95)));
        EXPECT_EQ(DLLSAVENOTES(rin, "New", 0, 0), -1);
        // One message comes from the read and one from the refused save. The notes are still there
        // afterwards, so the next turn can damage the same link again.
        EXPECT_THAT(host.TakeTexts(), ElementsAre(message, message));
    }
}

}  // namespace
}  // namespace test
