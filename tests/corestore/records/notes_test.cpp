#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

class NotesTest : public StoreTest {
protected:
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
};

std::string Words(size_t count) {
    std::string text = "word";
    while (--count > 0) text += " word";
    return text;
}

TEST_F(NotesTest, TextComesBackAsRunningText) {
    const std::string sentence = std::string(78, 'x') + ".";
    const std::pair<std::string, std::string> cases[] = {
        {"ab", "ab"},
        {Words(400), Words(400)},
        {"short\r\nlines", "short\r\nlines"},
        {Words(11) + "\r\nnext", Words(11) + " next"},
        {Words(11) + ".\r\nnext", Words(11) + ".\r\nnext"},
        {Words(11) + "\r\n  indented", Words(11) + "\r\n  indented"},
        {sentence + " More", sentence + " More"},
        {sentence + "\r\n\r\nMore", sentence + "\r\n\r\nMore"},
        {" " + std::string(80, 'x'), " " + std::string(78, 'x') + " xx"},
        {"\r\n\r\none\r\n\r\n\r\n\r\ntwo\r\n\r\n", "one\r\n\r\ntwo"},
        {"blank ", "blank"},
        {"flag\1byte", "flagbyte"},
        {"\r\n", ""},
    };
    for (const auto& [saved, read] : cases) {
        SetNotes(rin, saved);
        EXPECT_EQ(NotesOf(rin), read);
    }
    EXPECT_EQ(DLLISNOTES(rin), 0);
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(NotesTest, LinesRunOnAcrossBlocksWhichARewriteReuses) {
    std::string stream = "\1" + Words(15) + '\0';
    for (int line = 1; line < 7; ++line) stream += '\0' + Words(15) + '\0';
    const std::string blocks = "\3\0"s + stream.substr(0, 254) + "\4\0"s + stream.substr(254, 254) +
                               Padded("\0\0"s + stream.substr(508), 256);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(DLLSAVENOTES(rin, Words(105).c_str(), 0, 0), 2);
        EXPECT_EQ(Bytes("notes2.dat").substr(256), Padded("", 256) + blocks);
    }
    EXPECT_EQ(DLLDELETENOTES(rin), 1);
    EXPECT_EQ(Bytes("notes2.dat").substr(256, 512), Padded("\2", 256) + Padded("\3", 256));
}

TEST_F(NotesTest, AppendingStartsAParagraphUnlessTheNotesAreAFragment) {
    for (const char* text : {"abc", "d", "e"}) DLLSAVENOTES(rin, text, 1, 0);
    EXPECT_EQ(NotesOf(rin), "abcd\r\n\r\ne");
}

TEST_F(NotesTest, TaggedParagraphsAreReadAndReplacedInPlace) {
    const std::string longTag = std::string(29, 'X') + ":";
    SetNotes(rin,
             "BIRTH: one\r\n\r\nBIRTH:x\r\n\r\nDEATH: d\r\n\r\nBIRTH:\r\ntwo\r\n\r\n" + longTag);
    EXPECT_THAT(NoteTagsOf(rin), ElementsAre("BIRTH:", "DEATH:", "BIRTH:"));
    EXPECT_EQ(TagNotesOf(rin, "BIRTH:"), "one\r\n\r\n\r\ntwo");
    EXPECT_EQ(TagNotesOf(rin, "birth:"), "");

    DLLSAVETAGNOTES(rin, "a\r\n\r\nb\r\n\r\nc", "BIRTH:", 0);
    EXPECT_EQ(NotesOf(rin), "BIRTH: a\r\n\r\nBIRTH:x\r\n\r\nDEATH: d\r\n\r\nBIRTH: b\r\n\r\n" +
                                longTag + "\r\n\r\nBIRTH: c");
    DLLSAVETAGNOTES(rin, nullptr, "BIRTH:", 0);
    EXPECT_EQ(NotesOf(rin), "BIRTH:x\r\n\r\nDEATH: d\r\n\r\n" + longTag);

    const int32_t head = DLLSAVETAGNOTES(0, "unowned", "NAME:", 1);
    EXPECT_EQ(NotesOf(head, true), "NAME: unowned");
    EXPECT_EQ(DLLSAVETAGNOTES(head, nullptr, "NAME:", 1), 0);
    EXPECT_EQ(DLLDELETERECORD(head, STORE_NOTES), 0)
        << "freeing a chain twice would loop the free list";

    const NoteTagNode tags{"BIRTH:"};
    EXPECT_STREQ(DLLSKIPINVALIDNOTES("birth: a\r\n\r\nBirth:\r\nb\r\n\r\nRest", &tags), "Rest");
    EXPECT_EQ(DLLSKIPINVALIDNOTES("BIRTH: all\r\n\r\n", &tags), nullptr);
}

TEST_F(NotesTest, ADamagedChainGivesWhatItHasAndIsNotReplaced) {
    SetNotes(rin, Words(105));
    for (const auto& [next, message] : {std::pair{2, kEndlessLoop}, {99, kInvalidPointer}}) {
        Damage(InNotes(3), next);
        EXPECT_THAT(NotesOf(rin), testing::StartsWith(Words(95)));
        EXPECT_EQ(DLLSAVENOTES(rin, "New", 0, 0), -1);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(message, message));
    }
}

}  // namespace
}  // namespace test
