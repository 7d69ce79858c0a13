/*
 * Compares a sort engine with std::stable_sort, and checks the slot that is worked out from the
 * start of a key. A sort has a fixed order of calls: SortOpen takes the record size and gives the
 * capacity, SortAdd takes the records, and once SortNext has been called no more can be added.
 * Records that outgrow the memory go through a work file, which is gone when the engine is.
 */
#include "corestore/shared/sort_engine.h"

#include <random>

#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

struct Record {
    char key[4];
    // Compare skips this number, so records with equal keys show whether they kept their order.
    int arrival;
    bool operator==(const Record&) const = default;
};

int Compare(const void* a, const void* b) {
    return std::memcmp(a, b, sizeof Record::key);
}

using SortEngineTest = MachineTest;

TEST_F(SortEngineTest, SortsStablyInMemoryAndThroughItsWorkFile) {
    std::mt19937 random(1);
    for (const int count : {0, 1, 500, 3000}) {
        for (const bool distributed : {false, true}) {
            std::vector<Record> records;
            SortEngine engine(4000);
            const int32_t capacity = engine.SortOpen(sizeof(Record), distributed, Compare);
            for (int i = 0; i < count; ++i) {
                Record record{.arrival = i};
                for (char& c : record.key) c = "AZ a\xE9"[random() % 5];
                records.push_back(record);
                ASSERT_TRUE(engine.SortAdd(
                    &record, SortSlot(capacity, SortAlphabet::Letters, {record.key, 4})));
            }
            std::ranges::stable_sort(records, [](auto& a, auto& b) { return Compare(&a, &b) < 0; });
            for (const Record& expected : records) {
                ASSERT_EQ(*static_cast<const Record*>(engine.SortNext()), expected);
            }
            EXPECT_EQ(engine.SortNext(), nullptr);
            EXPECT_FALSE(engine.SortAdd("too late"));
            // The engine still lives here. 500 records of 8 bytes make up the 4000 it was given,
            // so the file is expected from that count on.
            EXPECT_EQ(platform::ListDirectory(PathOf("temp")).size(), count >= 500);
        }
    }
    EXPECT_THAT(platform::ListDirectory(PathOf("temp")), IsEmpty());
}

TEST_F(SortEngineTest, ARunThatCannotBeWrittenFailsTheSort) {
    SortEngine engine(2);
    engine.SortOpen(1, false, [](const void*, const void*) { return 0; });
    machine.FailAfter(1, Fault::Once, "korvsort.tmp");
    EXPECT_TRUE(engine.SortAdd("a"));
    EXPECT_FALSE(engine.SortAdd("b"));
    EXPECT_EQ(engine.SortNext(), nullptr);
    EXPECT_TRUE(engine.Failed());
}

TEST(SortSlot, InterpolatesTheFirstThreeCharacters) {
    EXPECT_EQ(SortSlot(1000, SortAlphabet::Letters, "zZZ"), 962);
    EXPECT_EQ(SortSlot(1000, SortAlphabet::Letters, " \xE9"), 0);
    // With 39 cubed slots the result is exact: A counts 12, 9 counts 10, and the absent third
    // character 0.
    EXPECT_EQ(SortSlot(39 * 39 * 39, SortAlphabet::LettersAndDigits, "A9"), 12 * 39 * 39 + 10 * 39);
}

}  // namespace
}  // namespace test
