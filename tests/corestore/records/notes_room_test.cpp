/*
 * Nearly fills the notes file, asks how much of a long text still fits, and holds the answers
 * against saves of exactly that much and of one word more.
 */
#include "corestore/shared/change_group.h"
#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

using NotesRoomTest = StoreTest;

std::string Words(size_t count) {
    // The count must be at least 1, as 0 would wrap around in the loop; n words make 5n - 1
    // characters.
    std::string text = "word";
    while (--count > 0) text += " word";
    return text;
}

// What the fit allows is saved, and a word more is refused; a text that replaces the notes has
// their blocks too.
TEST_F(NotesRoomTest, FitsAsMuchAsTheNotesFileHasRoomForAndNoMore) {
    const int32_t rin = AddPerson("Ann", "Lee", 'F');
    const std::string old = Words(150);
    ASSERT_GT(DLLSAVENOTES(rin, old.c_str(), 0, 0), 0);
    ASSERT_TRUE(korveld::ChangeTogether([] {
        while (DLLGETMAXRECORDCOUNT(STORE_NOTES) < MAX_RECORD_NUMBER - 1) DLLADDRECORD(STORE_NOTES);
        return true;
    }));
    const std::string more = Words(400);
    const size_t replacing = DLLFITNOTES(rin, more.c_str(), 0, 0);
    const size_t appending = DLLFITNOTES(rin, more.c_str(), 1, 0);
    EXPECT_EQ(DLLFITNOTES(rin, "word", 1, 0), 4);
    ASSERT_GT(appending, 0u);
    ASSERT_GT(replacing, appending + old.size());
    ASSERT_LT(replacing, more.size());

    // Appending goes first: it takes the last free blocks, but a replacement may use the blocks
    // the notes already have, so its fit stays as measured.
    for (const auto& [append, fits] : {std::pair(1, appending), std::pair(0, replacing)}) {
        EXPECT_EQ(more[fits], ' ');
        // Five characters more are the blank and one whole word.
        EXPECT_LT(DLLSAVENOTES(rin, more.substr(0, fits + 5).c_str(), append, 0), 0);
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr("The database is full")));
        EXPECT_GT(DLLSAVENOTES(rin, more.substr(0, fits).c_str(), append, 0), 0);
    }
    EXPECT_EQ(NotesOf(rin), more.substr(0, replacing));
    EXPECT_EQ(DLLFITNOTES(rin, more.c_str(), 0, 0), static_cast<int32_t>(replacing));
}

}  // namespace
}  // namespace test
