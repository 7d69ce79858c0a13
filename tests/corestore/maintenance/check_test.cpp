#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "bench/sample/family.h"
#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

using Findings = std::vector<std::string>;

// Man 1 married 2 (marriage 1, children 3, 4 and 5) and then 6 (marriage 2). Individuals 7 and 8
// and marriage 3 are deleted. Notes: 1 has blocks 2 and 3, 2 has block 4, and block 5 is free.
class CheckTest : public StoreTest {
protected:
    CheckTest() {
        for (const char sex : "MFMFMFMM"s) AddPerson("Paul", "Lee", sex);
        AddMarriage(1, 2, {3, 4, 5});
        AddMarriage(1, 6);
        DLLDELETERECORD(AddMarriage(0, 0), STORE_MARR);
        for (const int32_t rin : {7, 8}) DLLDELETERECORD(rin, STORE_INDIV);
        SetNotes(1,
                 std::string(243, 'x') +
                     "\r\n\r\nSecond block, with a line that runs on past fifty letters\r\nblock");
        SetNotes(2, "Hers");
        SetNotes(3, "Freed");
        DLLDELETENOTES(3);
    }

    int16_t Check(bool repair, const std::string& checked) {
        return DLLCHECKDBFILES(directory.c_str(), checked.c_str(), report.c_str(), repair,
                               checked != directory);
    }

    const std::string report = PathOf("Report.rpt");
};

TEST_F(CheckTest, EachDamageHasItsFindingAndItsRepair) {
    const std::string children = "The following RINs have a parents marriage pointer to MRIN 1:\n";
    // What the rest of the chain still says is kept.
    const auto keepsChildren = [] {
        return ChildrenOf(1) == std::vector<int32_t>{3, 4, 5} && ParentsOf(3).mrin == 1;
    };
    const auto reusesBoth = [] {
        return DLLADDRECORD(STORE_INDIV) + DLLADDRECORD(STORE_INDIV) == 15;
    };
    const auto keepsNames = [] { return ReadIndividual(1)->surname == "Lee"s; };
    const auto keepsNotes = [] { return NotesOf(2) == "Hers"; };
    const struct {
        WordAt place;
        int word;
        Findings findings;
        std::function<bool()> afterRepair;
    } cases[] = {
        {InIndividual(1, 41), 99, {"(RIN 1) Death Place2 pointer out of range"}, keepsNames},
        {InMarriage(2, 21), 99, {"(MRIN 2) Sealing Temple pointer out of range"}, keepsNames},
        {InIndividual(8, 0), 0, {"(RIN 7) Deleted but not available for use"}, reusesBoth},
        {InIndividual(7, 0), 99, {"Delete chain pointer out of range"}, reusesBoth},
        {InIndividual(7, 0), 8, {"(RIN 8) On the free list twice (Endless loop)"}, reusesBoth},
        {InMarriage(3, 0),
         1,
         {"(MRIN 1) On the free list but not deleted"},
         [] { return ChildrenOf(1).size() == 3; }},
        {InName(4, 0),
         99,
         {"NAMES: Pointer (99) to less than record for David out of range"},
         keepsNames},
        {InName(5, 19),
         0,
         {"NAMES: Connected Names count (7) does not match header (8)"},
         keepsNames},
        {InName(4, 0), 7, {"NAMES: WILLIAM is not less than DAVID"}, keepsNames},
        {InName(4, 19),
         2,
         {"NAMES: GEORGE is not less than GEORGE"},
         [] { return DLLSETNAME("Eve", 0) != 0; }},
        {InMarriage(1, 4),
         0,
         {"(MRIN 1) Bad children chain", children + "3  4  5  "},
         keepsChildren},
        {InIndividual(3, 74),
         5,
         {"(MRIN 1) Bad children chain: Endless loop", children + "3  4  5  "},
         keepsChildren},
        {InIndividual(3, 78),
         0,
         {"(MRIN 1) Bad children chain: Dangling child (RIN 3)", children + "4  5  "},
         keepsChildren},
        {InMarriage(2, 4),
         7,
         {"(MRIN 2) Bad children chain: Chain contains a deleted individual (RIN 7)"},
         [] { return ChildrenOf(2).empty(); }},
        {InIndividual(6, 78),
         3,
         {"(MRIN 3) Has been deleted but contains a child chain", "(MRIN 3) Bad children chain",
          "The following RINs have a parents marriage pointer to MRIN 3:\n6  "},
         [] { return !DLLHASPARENTS(6); }},
        {InIndividual(4, 76),
         2,
         {"The following RINs are dangling pointers to MRIN 2:\n4  "},
         [] { return MarriagesOf(4).empty(); }},
        {InMarriage(1, 23),
         0,
         {"(MRIN 2) Has dangling husband (RIN 1)"},
         [] {
             return MarriagesOf(1) == std::vector<int32_t>{1, 2};
         }},
        {InMarriage(1, 25),
         1,
         {"(MRIN 1) Has dangling wife (RIN 2) (Endless loop)"},
         [] { return MarriagesOf(2) == std::vector<int32_t>{1}; }},
        {InMarriage(2, 25),
         3,
         {"(MRIN 2) Wife's other marriage pointer points to deleted MRIN 3"},
         [] { return MarriagesOf(6).size() == 1; }},
        {InIndividual(2, 10),
         'M',
         {"(MRIN 1) Wife (RIN 2 ) is recorded as a male"},
         [] { return DLLGETSEX(2) == 'F'; }},
        {InNotes(1),
         99,
         {"Start of note file delete chain is out of range",
          "Note record 5 is not linked into any note chain"},
         [] { return DLLADDRECORD(STORE_NOTES) == 5; }},
        {InNotes(5), 99, {"Note file delete chain contains an out of range pointer"}, keepsNotes},
        {InNotes(5), 4, {"Note file delete chain is cross linked"}, keepsNotes},
        {InNotes(4), 3, {"(RIN 2) Note file chain is cross linked"}, keepsNotes},
        {InIndividual(3, 90),
         4,
         {"(RIN 3) Note file chain is cross linked"},
         [] { return !DLLISNOTES(3); }},
        {InNotes(2),
         99,
         {"(RIN 1) Note file chain contains an out of range pointer",
          "Note record 3 is not linked into any note chain:\n\nSecond block, with a line that "
          "runs on past fifty letters\nblock"},
         keepsNotes},
    };
    const Files sound = FilesOf(directory);
    ASSERT_THAT(CheckDatabase(), IsEmpty());
    for (auto c : cases) {
        SCOPED_TRACE(c.findings[0]);
        DLLCLOSEDBFILE();
        WriteFiles(directory, sound);
        Reopen();
        Damage(c.place, c.word);
        const Files damaged = FilesOf(directory);
        EXPECT_EQ(CheckDatabase(), c.findings);
        EXPECT_EQ(FilesOf(directory), damaged);

        for (std::string& finding : c.findings)
            finding += finding.starts_with("NAMES") ? "" : "\n(FIXED)";
        EXPECT_EQ(CheckDatabase(true), c.findings);
        Reopen();
        EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), 6);
        EXPECT_THAT(CheckDatabase(), IsEmpty());
        EXPECT_TRUE(c.afterRepair());
    }
}

// Whenever the user stops a repair, what the report says was fixed is fixed.
TEST_F(CheckTest, WhatAStoppedRepairReportsAsFixedIsFixed) {
    Damage(InMarriage(1, 4), 0);
    Damage(InMarriage(1, 23), 0);
    DLLCLOSEDBFILE();
    const Files damaged = FilesOf(directory);
    const std::pair<std::string, std::function<bool()>> repairs[] = {
        {"(MRIN 1) Bad children chain\r\n(FIXED)",
         [] {
             return ChildrenOf(1) == std::vector<int32_t>{3, 4, 5};
         }},
        {"(MRIN 2) Has dangling husband (RIN 1)\r\n(FIXED)", [] {
             return MarriagesOf(1) == std::vector<int32_t>{1, 2};
         }}};
    std::set<std::string> stoppedAfter;
    for (int polls = 0;; ++polls) {
        WriteFiles(directory, damaged);
        Reopen();
        host.answers = {Answer::Yes};
        host.cancelAfterPolls = polls;
        const bool stopped = Check(true, directory) == 0;
        host.cancelAfterPolls = -1;
        const std::string told = platform::FileExists(report) ? ReadFile(report) : "";
        for (const auto& [finding, isFixed] : repairs) {
            if (told.find(finding) == std::string::npos) continue;
            EXPECT_TRUE(isFixed()) << finding << " after " << polls;
            if (stopped) stoppedAfter.insert(finding);
        }
        if (!stopped) break;
    }
    EXPECT_EQ(stoppedAfter.size(), std::size(repairs));
}

TEST_F(CheckTest, AStrayBlockIsQuotedWithoutItsJointBytes) {
    // Lines of 50 or more read as wrapped, so each ends in a joint byte; the fourth's is the
    // block's last byte, and its NUL is in the next block.
    const std::string x60(60, 'x');
    const std::string x63(63, 'x');
    SetNotes(1, x60 + "\r\n" + x60 + "\r\n" + x60 + "\r\n" + x63 + "\r\nblock");
    ASSERT_EQ(Bytes("notes2.dat")[3 * 256 - 1], '\3');
    Damage(InIndividual(1, 90), 3);
    EXPECT_THAT(CheckDatabase(),
                ElementsAre("Note record 2 is not linked into any note chain:\n\n" + x60 + "\n" +
                            x60 + "\n" + x60 + "\n" + x63));
}

TEST_F(CheckTest, TheReportCountsOnlyWhatWasFixed) {
    EXPECT_EQ(Check(true, directory), 1);
    EXPECT_THAT(host.TakeTexts(), ElementsAre("There were no errors reported."));
    EXPECT_FALSE(platform::FileExists(report));

    Damage(InMarriage(2, 21), 99);
    const std::string text =
        "Database Check/Repair Report \r\n\r\nDate:  7 Mar 2001 \r\nDatabase location: " +
        directory + " \r\n\r\n\r\nERROR: (MRIN 2) Sealing Temple pointer out of range";
    machine.FailAfter(0, Fault::Once, "marr2.dat");
    EXPECT_EQ(Check(true, directory), 0);
    EXPECT_EQ(ReadFile(report), text);
    EXPECT_THAT(host.viewedFiles, IsEmpty());

    EXPECT_EQ(Check(true, directory), 1);
    EXPECT_EQ(ReadFile(report),
              text + "\r\n(FIXED)\r\n\r\n\r\nTotal errors reported: 1\r\nTotal errors fixed: 1");
    EXPECT_THAT(host.viewedFiles, ElementsAre(report));
}

TEST_F(CheckTest, AFileOfTheWrongLengthIsSettledWithTheUser) {
    DLLCLOSEDBFILE();
    const std::string sound = Bytes("indiv2.dat");
    const struct {
        size_t length;
        std::deque<Answer> answers;
        int32_t records;
    } cases[] = {{10 * 92 + 5, {Answer::Yes}, 9},
                 {10 * 92, {Answer::No}, 8},
                 {8 * 92 + 5, {}, 7},
                 {0, {}, 0}};
    for (const auto& c : cases) {
        DLLCLOSEDBFILE();
        WriteFile(DatabaseFile("indiv2.dat"), Padded(sound, c.length));
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), -1);
        ASSERT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
        if (!c.answers.empty()) {
            EXPECT_EQ(DLLDOCHECKFILESIZES(directory.c_str(), 1, 1), 0)
                << "closing the box cuts nothing";
        }
        host.answers = c.answers;
        EXPECT_EQ(DLLDOCHECKFILESIZES(directory.c_str(), 1, 1), 1);
        DLLQUICKCLOSEFILES();
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_INDIV), c.records);
    }
    EXPECT_THAT(host.messages[0].text,
                HasSubstr("YES - The adjusted file will contain 9 record(s).\nNO - The adjusted "
                          "file will contain 8 record(s)."));
}

// A length beyond what the file can hold is damage, and Enter then keeps only what was there.
TEST_F(CheckTest, EnterNeverFillsAFileWithBlankRecords) {
    DLLCLOSEDBFILE();
    const std::string sound = Bytes("indiv2.dat");
    const struct {
        uintmax_t length;
        int32_t records;
        const char* told;
    } cases[] = {{10 * 92, 9, "indicates there are 9 record(s)"},
                 {uintmax_t{3} << 30, 8, "indicates there are 35013319 record(s)"}};
    host.pressesEnter = true;
    for (const auto& c : cases) {
        WriteFile(DatabaseFile("indiv2.dat"), sound);
        std::filesystem::resize_file(DatabaseFile("indiv2.dat"), c.length);
        ASSERT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
        EXPECT_EQ(DLLDOCHECKFILESIZES(directory.c_str(), 1, 1), 1);
        DLLQUICKCLOSEFILES();
        EXPECT_THAT(host.TakeTexts(), ElementsAre(HasSubstr(c.told)));
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_EQ(DLLGETMAXRECORDCOUNT(STORE_INDIV), c.records);
        DLLCLOSEDBFILE();
    }
}

TEST_F(CheckTest, AnotherDirectoryIsRepairedWithItsOwnNames) {
    const std::string other = MakeDirectory("Other Family");
    WriteFiles(other, FilesOf(directory));
    PatchWord(other + "/name2.dat", InName(5, 19).offset, 0);
    IndivRecord person = ReadIndividual(1).value();
    platform::SetField(person.surname, "Renamed");
    Update(person);
    const Files open = FilesOf(directory);

    EXPECT_EQ(Check(true, other), 1);
    EXPECT_EQ(FilesOf(directory), open);
    EXPECT_STREQ(ReadIndividual(1)->surname, "Renamed");
    ASSERT_EQ(DLLOPENDBFILE(other.c_str()), 1);
    EXPECT_STREQ(ReadIndividual(1)->surname, "Lee");
    EXPECT_EQ(DLLCHECKNAME("Lee", nullptr), 1);
}

TEST_F(CheckTest, NonAsciiBytesGoOnlyWhenTheUserSaysYes) {
    const int32_t rin = AddPerson("Ren\xE9", "Lef\xE8vre", 'M');
    const auto asked = [](const std::string& name) {
        return ElementsAre("Record " + name +
                           " contains non-ASCII characters\n\nShould names be fixed for Tovan "
                           "compatibility?");
    };
    // Out of reach of the tree, the names are asked about when the rebuild takes them over.
    Damage(InName(1, 0), 0);
    Damage(InName(1, 19), 0);
    const Files cut = FilesOf(directory);
    // Enter gives No.
    host.pressesEnter = true;
    for (const bool yes : {false, true}) {
        DLLCLOSEDBFILE();
        WriteFiles(directory, cut);
        Reopen();
        host.messages.clear();
        if (yes) host.answers = {Answer::Yes};
        Check(true, directory);
        EXPECT_THAT(host.TakeTexts(), asked("9 (Lef\xC3\xA8vre)"));
        EXPECT_STREQ(ReadIndividual(rin)->surname, yes ? "Lefvre" : "Lef\xE8vre");
    }
    EXPECT_THAT(ReadFile(report), HasSubstr("NAMES: Record 10 (Ren\xC3\xA9"));
    EXPECT_THAT(ReadFile(report), testing::EndsWith("Total errors fixed: 3"));
    EXPECT_THAT(CheckDatabase(true), IsEmpty());

    // Within reach, they are asked about as the tree is walked. Checking them too waits for a Yes.
    DLLCLOSEDBFILE();
    WriteFiles(directory, cut);
    Reopen();
    host.answers = {Answer::No};
    Check(true, directory);
    host.messages.clear();
    Check(false, directory);
    EXPECT_THAT(host.TakeTexts(),
                ElementsAre(HasSubstr("Should names be checked for Tovan compatibility?"),
                            "There were no errors reported."));
    host.answers = {Answer::Yes};
    Check(true, directory);
    EXPECT_THAT(host.TakeTexts(), asked("10 (Ren\xC3\xA9)"));
    EXPECT_STREQ(ReadIndividual(rin)->surname, "Lefvre");
    EXPECT_THAT(ReadFile(report), testing::EndsWith("Total errors fixed: 2"));
}

// A control character that an older database holds in a name is quoted as a blank.
TEST_F(CheckTest, QuotesNoControlCharacterOfAName) {
    AddPerson("Ren\xE9", "Lef\xE8vre", 'M');
    Damage(InName(10, 3), 0x6E1B);  // "R", ESC, "n\xE9"
    host.answers = {Answer::Yes};
    Check(true, directory);
    EXPECT_THAT(host.TakeTexts(), Contains(HasSubstr("Record 10 (R n\xC3\xA9) contains")));
    EXPECT_THAT(ReadFile(report), HasSubstr("NAMES: Record 10 (R n\xC3\xA9) contains"));
}

// Nor one that an older database holds in its notes, or that the name of its folder holds.
TEST_F(CheckTest, TheReportHoldsNoControlCharacter) {
    SetNotes(1, "Rang\x07 \x1B[1mtwice\x9D\r\n" + std::string(300, 'y'));
    Damage(InIndividual(1, 90), 3);
    const std::string other = MakeDirectory("Lee\r\nFamily\x1B[2J");
    WriteFiles(other, FilesOf(directory));
    EXPECT_EQ(Check(false, other), 1);
    const std::string text = ReadFile(report);
    EXPECT_THAT(text, HasSubstr("\r\nDatabase location: " + PathOf("Lee  Family [2J") + " \r\n"));
    EXPECT_THAT(text, HasSubstr("any note chain:\r\n\r\nRang   [1mtwice \r\nyyy"));
}

TEST_F(CheckTest, TheNamesRebuildIsAllOrNothing) {
    DLLSETNAME("Unused", 0);
    AddPerson("Ann", "Fox", 'F');
    Damage(InName(4, 0), 99);
    DLLCLOSEDBFILE();
    const Files before = FilesOf(directory);
    Check(true, directory);
    const Files rebuilt = FilesOf(directory);
    ASSERT_NE(before.at("indiv2.dat"), rebuilt.at("indiv2.dat"));

    std::set<bool> outcomes;
    for (int round = 0; round < Rounds(4 * 50); ++round) {
        WriteFiles(directory, before);
        const int step = round / 4 % 50;
        const auto fault = static_cast<Fault>(round % 4);
        const auto repair = [&] {
            host.answers = {Answer::Yes};
            host.cancelAfterPolls = fault > Fault::Kill ? step : -1;
            if (fault <= Fault::Kill) machine.FailAfter(step, fault);
            Check(true, directory);
        };
        fault == Fault::Kill ? static_cast<void>(IsKilledDuring(repair)) : repair();
        machine.StopFailing();
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        DLLCLOSEDBFILE();
        const Files now = FilesOf(directory);
        ASSERT_TRUE(now == before || now == rebuilt) << round;
        ASSERT_THAT(FilesOf(directory, ".TMP"), IsEmpty());
        outcomes.insert(now == rebuilt);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

class MendTest : public StoreTest {
protected:
    // Damages one word of the closed database's files and repairs them once; a second run
    // finds nothing.
    void RepairOnce(const Files& sound, WordAt place, int word,
                    const std::optional<std::pair<WordAt, int>>& also = {}) {
        WriteFiles(directory, sound);
        PatchWord(DatabaseFile(place.file), place.offset, word);
        if (also) PatchWord(DatabaseFile(also->first.file), also->first.offset, also->second);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        EXPECT_THAT(CheckDatabase(true), testing::Not(IsEmpty()));
        EXPECT_THAT(CheckDatabase(true), IsEmpty());
    }
};

// Two faults that lead into each other's chains are mended together, and a repair finds what a
// check finds.
TEST_F(MendTest, OneRepairLeavesNothingForASecond) {
    for (const char sex : "MMF"s) AddPerson("Paul", "Lee", sex);
    AddMarriage(1, 0);
    AddMarriage(2, 3);
    Damage(InIndividual(1, 76), 2);
    Damage(InMarriage(2, 23), 1);
    const Findings findings = {
        "The following RINs are dangling pointers to MRIN 2:\n1  ",
        "(MRIN 2) Husband's other marriage pointer points to MRIN 1, whose husband is not RIN 2"};
    EXPECT_EQ(CheckDatabase(), findings);
    EXPECT_THAT(CheckDatabase(true),
                ElementsAre(findings[0] + "\n(FIXED)", findings[1] + "\n(FIXED)"));
    EXPECT_THAT(CheckDatabase(true), IsEmpty());
    EXPECT_THAT(MarriagesOf(1), ElementsAre(1));
    EXPECT_THAT(MarriagesOf(2), ElementsAre(2));
}

// A chain that runs on through somebody else's marriage goes on past it to the next marriage of
// the person's own, as the chain was found, so that no marriage loses a partner.
TEST_F(MendTest, AChainLeavesOutTheMarriagesOfOthers) {
    // Adam married Cora (1) and Dora (2), and Bram married Dora (3).
    for (const char sex : "MMFF"s) AddPerson("Paul", "Lee", sex);
    AddMarriage(1, 3);
    AddMarriage(1, 4);
    AddMarriage(2, 4);
    DLLCLOSEDBFILE();
    const Files sound = FilesOf(directory);
    const auto husbands = [](int mrin, int other) {
        return platform::Format(
            "(MRIN %d) Husband's other marriage pointer points to MRIN %d, whose husband is not "
            "RIN %d",
            mrin, other, mrin == 3 ? 2 : 1);
    };
    const auto wives = [](int mrin, int other) {
        return platform::Format(
            "(MRIN %d) Wife's other marriage pointer points to MRIN %d, whose wife is not RIN %d",
            mrin, other, mrin == 1 ? 3 : 4);
    };
    const struct {
        std::vector<std::pair<WordAt, int>> damages;
        Findings findings;
    } cases[] = {
        // Adam's chain runs 1, 3, 2, and Bram's 3, 2.
        {{{InMarriage(1, 23), 3}, {InMarriage(3, 23), 2}}, {husbands(1, 3), husbands(3, 2)}},
        // Dora's runs 2, 1, 3, and Cora's 1, 3. Cora's is cut before Dora's is walked.
        {{{InMarriage(2, 25), 1}, {InMarriage(1, 25), 3}}, {wives(1, 3), wives(2, 1)}},
        // Adam's runs 1, 2, 3 and back to 1: his own next one is behind him.
        {{{InMarriage(2, 23), 3}, {InMarriage(3, 23), 1}}, {husbands(2, 3), husbands(3, 1)}},
    };
    for (const auto& c : cases) {
        WriteFiles(directory, sound);
        for (const auto& [place, word] : c.damages)
            PatchWord(DatabaseFile(place.file), place.offset, word);
        Reopen();
        // Each is reported once, though each person's chain is walked for each of their marriages.
        EXPECT_THAT(CheckDatabase(), testing::ElementsAreArray(c.findings));
        Findings fixed = c.findings;
        for (std::string& finding : fixed) finding += "\n(FIXED)";
        EXPECT_THAT(CheckDatabase(true), testing::ElementsAreArray(fixed));
        EXPECT_THAT(CheckDatabase(true), IsEmpty());
        const std::vector<std::vector<int32_t>> chains = {{1, 2}, {3}, {1}, {2, 3}};
        for (const int32_t rin : {1, 2, 3, 4}) {
            EXPECT_EQ(MarriagesOf(rin), chains[rin - 1]) << rin;
        }
        DLLCLOSEDBFILE();
    }
}

// The children that the chain still leads through keep their order, and the others go in by
// their birth dates. A child that the chain reaches gets its marriage back.
TEST_F(MendTest, AChildChainIsRebuiltFromWhatIsLeft) {
    // Marriage 1 of 1 and 2 has children 3 to 7, born two years apart, which the user put in the
    // order 4, 3, 5, 6, 7. Marriage 2 of 8 and 9 has 10 and 11; 12 has no parents.
    for (const char sex : "MF"s) AddPerson("Paul", "Lee", sex);
    for (int year = 1900; year < 1910; year += 2) AddPerson("Ann", "Lee", 'F', year);
    for (const char sex : "MFFF"s) AddPerson("Paul", "Fox", sex, 1930);
    AddPerson("Ann", "Cole", 'F', 1905);
    const int32_t order[] = {4, 3, 5, 6, 7};
    ASSERT_EQ(DLLSETORDER(AddMarriage(1, 2, {3, 4, 5, 6, 7}), order, REL_CHILDREN, 5), 1);
    AddMarriage(8, 9, {10, 11});
    DLLCLOSEDBFILE();
    const Files sound = FilesOf(directory);
    const std::vector<int32_t> kept = {4, 3, 5, 6, 7};
    const struct {
        WordAt place;
        int word;
        std::vector<int32_t> children;
        std::optional<std::pair<WordAt, int>> also = {};
    } cases[] = {
        {InIndividual(6, 74), 10, kept},  // Into the other marriage's chain.
        {InIndividual(6, 74), 6, kept},   // A loop.
        {InMarriage(1, 4), 0, kept},      // No youngest child.
        {InMarriage(1, 4), 99, kept},     // Out of range.
        {InIndividual(7, 78), 0, kept},   // The youngest without parents.
        {InIndividual(5, 78), 99, kept},  // Out of range.
        {InIndividual(12, 78), 1, {4, 3, 5, 12, 6, 7}},
        {InIndividual(6, 78), 2, {4, 3, 5, 7}},  // Of the other marriage now.
        // Out of the chain to 12, who has no parents, while children of the marriage are left.
        {InMarriage(1, 4), 12, kept},
        {InIndividual(5, 74), 12, kept},
        // The chain passes a child whose own word now names the other marriage, which does not
        // reach it, and goes on to the children behind.
        {InIndividual(6, 78), 0, {4, 3, 6, 7}, {{InIndividual(5, 78), 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.offset << " made " << c.word);
        ASSERT_NO_FATAL_FAILURE(RepairOnce(sound, c.place, c.word, c.also));
        EXPECT_EQ(ChildrenOf(1), c.children);
        // The one who claims the other marriage is the oldest there.
        const std::vector<int32_t> others = c.word == 2 ? std::vector<int32_t>{6, 10, 11}
                                            : c.also    ? std::vector<int32_t>{5, 10, 11}
                                                        : std::vector<int32_t>{10, 11};
        EXPECT_EQ(ChildrenOf(2), others);
        DLLCLOSEDBFILE();
    }
}

// A marriage that names a person is on their chain afterwards. Where a marriage names one person
// while another's chain reaches it, it keeps the one it names, and the other's chain goes on past
// it.
TEST_F(MendTest, AMarriageChainIsRebuiltFromWhatIsLeft) {
    // Adam (1) married Eve (4) and then Fay (5); Bram (2) married Cora (3) and then Dora (6).
    for (const char sex : "MMFFFF"s) AddPerson("Paul", "Lee", sex);
    AddMarriage(1, 4);
    AddMarriage(2, 3);
    AddMarriage(1, 5);
    AddMarriage(2, 6);
    DLLCLOSEDBFILE();
    const Files sound = FilesOf(directory);
    using Numbers = std::vector<int32_t>;
    const struct {
        WordAt place;
        int word;
        Numbers adams, brams;
        std::optional<std::pair<WordAt, int>> also = {};
    } cases[] = {
        {InIndividual(1, 76), 2, {1, 3}, {2, 4}},  // Bram's and Cora's.
        {InIndividual(1, 76), 0, {1, 3}, {2, 4}},
        {InIndividual(1, 76), 3, {1, 3}, {2, 4}},  // His second.
        {InMarriage(1, 23), 0, {1, 3}, {2, 4}},
        {InMarriage(1, 23), 1, {1, 3}, {2, 4}},  // A loop.
        {InMarriage(1, 23), 4, {1, 3}, {2, 4}},  // Into Bram's chain.
        {InMarriage(1, 0), 0, {1, 3}, {2, 4}},
        {InMarriage(1, 0), 99, {1, 3}, {2, 4}},
        {InMarriage(1, 0), 4, {1, 3}, {2, 4}},  // Eve is no husband.
        {InMarriage(1, 0), 2, {3}, {1, 2, 4}},  // Bram's now.
        {InMarriage(1, 2), 0, {1, 3}, {2, 4}},
        {InIndividual(4, 76), 0, {1, 3}, {2, 4}},
        // Fay's marriage lost its wife, and Eve's chain now starts there too; Eve's own marriage
        // still names her, so it is Fay's chain that is whole.
        {InMarriage(3, 2), 99, {1, 3}, {2, 4}, {{InIndividual(4, 76), 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.offset << " made " << c.word);
        ASSERT_NO_FATAL_FAILURE(RepairOnce(sound, c.place, c.word, c.also));
        EXPECT_EQ(MarriagesOf(1), c.adams);
        EXPECT_EQ(MarriagesOf(2), c.brams);
        for (const int32_t wife : {3, 4, 5, 6}) EXPECT_EQ(MarriagesOf(wife).size(), 1u) << wife;
        DLLCLOSEDBFILE();
    }
}

// Somebody of unknown sex whose first marriage no longer names them keeps the place that the rest
// of their marriages leaves them.
TEST_F(MendTest, SomebodyOfUnknownSexKeepsTheirPlace) {
    // Adam (1) married Eve (2); Bram (3) married Cora (4) and then Dora (5). Eve's and Bram's sex
    // is unknown.
    for (const char sex : "M  FF"s) AddPerson("Paul", "Lee", sex);
    AddMarriage(1, 2);
    AddMarriage(3, 4);
    AddMarriage(3, 5);
    DLLCLOSEDBFILE();
    const Files sound = FilesOf(directory);
    const struct {
        WordAt place;
        int word;
        std::optional<std::pair<WordAt, int>> also = {};
    } cases[] = {
        {InMarriage(1, 2), 0},
        {InMarriage(1, 2), 99},
        {InMarriage(2, 0), 0},
        {InMarriage(1, 0), 2},  // Eve in both places, while Adam starts there.
        // Bram's chain leads on to Dora's marriage, where he is the husband.
        {InMarriage(2, 0), 0, {{InMarriage(1, 2), 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.offset << " made " << c.word);
        ASSERT_NO_FATAL_FAILURE(RepairOnce(sound, c.place, c.word, c.also));
        const std::vector<std::vector<int32_t>> marriages = {{1}, {1}, {2, 3}, {2}, {3}};
        for (const int32_t rin : {1, 2, 3, 4, 5}) {
            EXPECT_EQ(MarriagesOf(rin), marriages[rin - 1]) << rin;
        }
        const Couple couples[] = {{1, 2}, {3, 4}, {3, 5}};
        for (const int32_t mrin : {1, 2, 3}) {
            EXPECT_EQ(CoupleOf(mrin).husband, couples[mrin - 1].husband) << mrin;
            EXPECT_EQ(CoupleOf(mrin).wife, couples[mrin - 1].wife) << mrin;
        }
        DLLCLOSEDBFILE();
    }
}

class RandomDamageTest : public StoreTest {
protected:
    explicit RandomDamageTest(FamilySize size = {90, 36, 30}) {
        BuildFamily({size});
        for (const int32_t rin : {88, 89}) {
            DLLUNLINKRIN(rin, STORE_INDIV);
            DLLDELETERECORD(rin, STORE_INDIV);
        }
        sound = FilesOf(directory);
    }

    size_t Below(size_t limit) { return random() % limit; }

    // Names, events and places, by RIN.
    static std::map<int32_t, std::string> Facts() {
        std::map<int32_t, std::string> facts;
        for (IndivRecord person{};
             DLLGETRECORD(person.rin, STORE_INDIV, &person, 1, NAV_NEXT, 0);) {
            person.sex = '\0';
            const auto* bytes = reinterpret_cast<const char*>(&person);
            facts[person.rin].assign(bytes + offsetof(IndivRecord, surname), bytes + sizeof person);
            NotesOf(person.rin);
        }
        return facts;
    }

    // Each marriage on a person's chain that does not name them in the role the chain follows.
    static std::vector<std::string> ForeignMarriages() {
        std::vector<std::string> foreign;
        for (IndivRecord person{};
             DLLGETRECORD(person.rin, STORE_INDIV, &person, 1, NAV_NEXT, 0);) {
            for (const int32_t mrin : MarriagesOf(person.rin)) {
                const Couple couple = CoupleOf(mrin);
                if ((person.sex == 'M' ? couple.husband : couple.wife) == person.rin) continue;
                foreign.push_back(platform::Format("MRIN %d on RIN %d", mrin, person.rin));
            }
        }
        return foreign;
    }

    void RepairUntilClean(const Files& damaged) {
        DLLCLOSEDBFILE();
        WriteFiles(directory, damaged);
        if (DLLOPENDBFILE(directory.c_str()) == 1) Facts();
        CheckDatabase();
        ASSERT_EQ(FilesOf(directory), damaged);

        const std::string report = PathOf("report");
        // One repair mends all: a second run finds nothing.
        for (int run = 0; run < 2; ++run) {
            host.answers.assign(5, Answer::Yes);
            ASSERT_EQ(DLLCHECKDBFILES("", directory.c_str(), report.c_str(), 1, 1), 1);
        }
        ASSERT_FALSE(platform::FileExists(report)) << ReadFile(report);
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        host.messages.clear();
    }

    std::mt19937 random{1};
    Files sound;
};

TEST_F(RandomDamageTest, DamagedLinksCostNobodyTheirFacts) {
    const auto facts = Facts();
    for (int round = 0; round < Rounds(60); ++round) {
        Files damaged = sound;
        for (size_t count = 1 + Below(12); count > 0; --count) {
            const int n = 1 + static_cast<int>(Below(30));
            if (Below(6) == 0) {
                // A first marriage moved into somebody else's chain, which leads back to it. The
                // numbers are below 256, so their high bytes stay 0.
                const int rin = 3 * n;
                const int other = 37 - n;
                const int offset = InIndividual(rin, 76).offset;
                const char own = sound["indiv2.dat"][offset];
                const bool asHusband =
                    sound["marr2.dat"][InMarriage(static_cast<uint8_t>(own), 0).offset] == rin;
                damaged["marr2.dat"][InMarriage(other, asHusband ? 23 : 25).offset] = own;
                damaged["indiv2.dat"][offset] = static_cast<char>(other);
                continue;
            }
            const WordAt places[] = {InIndividual(3 * n, std::array{74, 76, 78, 90}[Below(4)]),
                                     InIndividual(88 + n % 2, 0),
                                     InMarriage(n, std::array{0, 2, 4, 23, 25}[Below(5)]),
                                     InName(n, n % 2 * 19), InNotes(n)};
            const WordAt place = places[Below(std::size(places))];
            damaged[place.file][place.offset] = static_cast<char>(Below(Below(4) ? 40 : 256));
        }
        ASSERT_NO_FATAL_FAILURE(RepairUntilClean(damaged)) << round;
        ASSERT_THAT(ForeignMarriages(), IsEmpty()) << round;
        ASSERT_EQ(Facts(), facts) << round;
        ASSERT_THAT(host.TakeTexts(), IsEmpty()) << round;
    }
}

// The links that a database's files hold, read from their bytes. A link is a child with the
// marriage that the child's word names and whose chain reaches the child, or a partner with a
// marriage that names them and that their own chain of that role reaches.
class LinkCensus {
public:
    using Link = std::tuple<char, int32_t, int32_t>;  // 'c', 'h' or 'w'; RIN; MRIN.
    using Set = std::set<Link>;

    explicit LinkCensus(const Files& files) {
        const std::string& people = files.at("indiv2.dat");
        const std::string& marriages = files.at("marr2.dat");
        for (int32_t mrin = 1; mrin <= Count(marriages, 28); ++mrin) {
            if (!Live(marriages, 28, mrin)) continue;
            for (const int32_t rin : Reached(people, 92, Word(marriages, 28 * mrin + 4), 74)) {
                reached.insert({'c', rin, mrin});
            }
            for (const auto& [role, offset] : {std::pair{'h', 0}, {'w', 2}}) {
                const int32_t rin = Word(marriages, 28 * mrin + offset);
                if (Live(people, 92, rin)) named.insert({role, rin, mrin});
            }
        }
        for (int32_t rin = 1; rin <= Count(people, 92); ++rin) {
            if (!Live(people, 92, rin)) continue;
            const int32_t parents = Word(people, 92 * rin + 78);
            if (Live(marriages, 28, parents)) named.insert({'c', rin, parents});
            for (const auto& [role, offset] : {std::pair{'h', 23}, {'w', 25}}) {
                for (const int32_t mrin :
                     Reached(marriages, 28, Word(people, 92 * rin + 76), offset)) {
                    reached.insert({role, rin, mrin});
                }
            }
        }
        std::ranges::set_intersection(named, reached, std::inserter(links, links.end()));
    }

    Set named;    // By the child's or the marriage's own word.
    Set reached;  // By a chain.
    Set links;    // Both.

private:
    static int32_t Word(const std::string& bytes, size_t offset) {
        return offset + 1 < bytes.size() ? uint8_t(bytes[offset]) | uint8_t(bytes[offset + 1]) << 8
                                         : 0;
    }
    static int32_t Count(const std::string& bytes, size_t size) {
        return static_cast<int32_t>(bytes.size() / size) - 1;
    }
    static bool Live(const std::string& bytes, size_t size, int32_t n) {
        const size_t status = size == 92 ? 10 : 27;
        return n >= 1 && n <= Count(bytes, size) && bytes[size * n + status] != 'D';
    }
    // Every live record that the chain leads to, up to where it ends or closes.
    static std::vector<int32_t> Reached(const std::string& bytes, size_t size, int32_t n,
                                        size_t next) {
        std::vector<int32_t> reached;
        for (; Live(bytes, size, n) && std::ranges::find(reached, n) == reached.end();
             n = Word(bytes, size * n + next)) {
            reached.push_back(n);
        }
        return reached;
    }
};

// More marriages than people to marry, so that some marry again.
class RemarriedDamageTest : public RandomDamageTest {
protected:
    RemarriedDamageTest() : RandomDamageTest({120, 60, 20}) {}
};

// Each link word of every kind, made 0, out of range, or another record that is there.
TEST_F(RemarriedDamageTest, ARepairKeepsEveryLinkThatTheRestOfTheFilesHold) {
    const LinkCensus before(sound);
    const auto [people, marriages] = [&] {
        std::array<std::vector<int32_t>, 2> live;
        for (const auto& [role, rin, mrin] : before.links) {
            live[0].push_back(rin);
            live[1].push_back(mrin);
        }
        for (auto& numbers : live) {
            std::ranges::sort(numbers);
            numbers.erase(std::ranges::unique(numbers).begin(), numbers.end());
        }
        return std::pair(live[0], live[1]);
    }();
    std::map<int32_t, int> marriagesOf;
    for (const auto& [role, rin, mrin] : before.links) marriagesOf[rin] += role != 'c';
    ASSERT_GE(std::ranges::count_if(marriagesOf, [](const auto& p) { return p.second > 1; }), 3);

    const struct {
        bool ofPerson;
        int offset;
    } words[] = {{true, 74}, {true, 76}, {true, 78},  {false, 0},
                 {false, 2}, {false, 4}, {false, 23}, {false, 25}};
    const int32_t beyond[] = {DLLGETMAXRECORDCOUNT(STORE_INDIV) + 7,
                              DLLGETMAXRECORDCOUNT(STORE_MARR) + 7};
    for (int round = 0; round < Rounds(4); ++round) {
        for (const auto& word : words) {
            const std::vector<int32_t>& owners = word.ofPerson ? people : marriages;
            const int32_t owner = owners[Below(owners.size())];
            const WordAt place =
                word.ofPerson ? InIndividual(owner, word.offset) : InMarriage(owner, word.offset);
            const bool toPerson = word.ofPerson ? word.offset == 74 : word.offset <= 4;
            const std::vector<int32_t>& targets = toPerson ? people : marriages;
            for (const int32_t value :
                 {0, beyond[toPerson ? 0 : 1], targets[Below(targets.size())]}) {
                Files damaged = sound;
                damaged[place.file][place.offset] = static_cast<char>(value);
                damaged[place.file][place.offset + 1] = static_cast<char>(value >> 8);
                const LinkCensus held(damaged);
                ASSERT_NO_FATAL_FAILURE(RepairUntilClean(damaged));
                DLLCLOSEDBFILE();
                const LinkCensus after(FilesOf(directory));
                // Only a word that now leads elsewhere may cost its own record a link.
                const bool elsewhere = value != 0 && value < beyond[toPerson ? 0 : 1];
                const auto isOwn = [&](const LinkCensus::Link& link) {
                    return elsewhere &&
                           (word.ofPerson ? std::get<1>(link) : std::get<2>(link)) == owner;
                };
                LinkCensus::Set lost, added;
                std::ranges::set_difference(before.links, after.links,
                                            std::inserter(lost, lost.end()));
                std::ranges::set_difference(after.links, before.links,
                                            std::inserter(added, added.end()));
                const auto wasHalfHeld = [&](const LinkCensus::Link& link) {
                    return held.named.contains(link) || held.reached.contains(link);
                };
                const auto told = testing::Message() << "word " << place.offset << " of " << owner
                                                     << " made " << value;
                EXPECT_TRUE(std::ranges::all_of(lost, isOwn)) << told;
                EXPECT_TRUE(std::ranges::all_of(added, wasHalfHeld)) << told;
                ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
            }
        }
    }
}

TEST_F(RandomDamageTest, AnyBytesEndInADatabaseThatCanBeUsed) {
    for (int round = 0; round < Rounds(60); ++round) {
        Files damaged = sound;
        for (auto& [name, bytes] : damaged) {
            if (Below(6) == 0) bytes.resize(Below(Below(3) ? bytes.size() + 600 : 300));
            for (size_t count = Below(40); count > 0 && !bytes.empty(); --count) {
                bytes[Below(Below(30) ? bytes.size() : std::min<size_t>(bytes.size(), 21))] =
                    static_cast<char>(Below(3) ? Below(256) : 'D');
            }
        }
        ASSERT_NO_FATAL_FAILURE(RepairUntilClean(damaged)) << round;
        const int32_t rin = AddPerson("New", "Person", 'M');
        SetNotes(rin, "New notes");
        AddMarriage(rin, 0);
        ASSERT_EQ(std::ssize(Facts()), DLLGETRIN(INT32_MAX, STORE_ALPHA, NAV_LAST)) << round;
        ASSERT_EQ(std::ssize(Facts()), DLLGETACTIVERECORDCOUNT(STORE_INDIV)) << round;
        ASSERT_THAT(host.TakeTexts(), IsEmpty()) << round;
    }
}

}  // namespace
}  // namespace test
