// Seeded runs of changes, held against a plain model of what the database should hold.
#include <fstream>
#include <random>

#include "tests/corestore/records/store_test.h"

namespace test {
namespace {

// Comparison goes member by member, so marriages and children have to match in their order too,
// not just as sets.
struct Model {
    struct Person {
        std::string names;
        char sex;
        std::string notes;
        std::vector<int32_t> marriages;
        bool operator==(const Person&) const = default;
    };
    std::map<int32_t, Person> people;
    std::map<int32_t, std::vector<int32_t>> children;  // By MRIN.

    bool operator==(const Model&) const = default;
};

// Names from the store and names in the model both pass through here, so they compare alike. A
// person without any gives "///", the value AddSomebody puts in the model.
std::string NamesOf(const IndivRecord& record) {
    return platform::Format("%s/%s/%s/%s", record.surname, record.given[0], record.given[1],
                            record.title);
}

Model ReadDatabase() {
    Model model;
    // The search starts after RIN 0 and goes on from the RIN that the last call put into the
    // record, until no next one is found.
    for (IndivRecord record{}; DLLGETRECORD(record.rin, STORE_INDIV, &record, 0, NAV_NEXT, 1);) {
        model.people[record.rin] = {NamesOf(record), record.sex, NotesOf(record.rin),
                                    MarriagesOf(record.rin)};
    }
    for (int32_t mrin = 0; (mrin = DLLGETRIN(mrin, FILE_MARR, NAV_NEXT));)
        model.children[mrin] = ChildrenOf(mrin);
    // The counts would show an active record that the walk above missed. They are EXPECTs because
    // an ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_INDIV), std::ssize(model.people));
    EXPECT_EQ(DLLGETACTIVERECORDCOUNT(STORE_MARR), std::ssize(model.children));
    return model;
}

// Makes one call of the store at a time, and changes the model when the store says it succeeded.
class User {
public:
    explicit User(uint32_t seed, Model start = {}) : model(std::move(start)), random_(seed) {}

    // Returns whether the store reported success. On failure the model stays as it was, which lets
    // the tests compare it with the database after any call.
    bool Act() {
        // A person just added gets a name in the next turn. The pending number is cleared first,
        // so if the renaming fails the person simply stays nameless, in the store as in the model.
        if (blank_ != 0) return Rename(std::exchange(blank_, 0), true);
        if (model.people.size() < 3) return AddSomebody();
        // Any() needs a map that is not empty, so there have to be people and a family before one
        // of each is drawn.
        if (model.children.empty()) return AddFamily();
        const int32_t rin = Any(model.people);
        const int32_t mrin = Any(model.children);
        switch (Below(11)) {
            case 0:
            case 1:
                return AddSomebody();
            case 2:
                return AddFamily();
            case 3:
                return Rename(rin, false);
            case 4:
                return SaveNotes(rin);
            case 5:
            case 6:
                return Marry(rin, mrin);
            case 7:
                return Adopt(rin, mrin);
            case 8:
                return Reorder(rin, mrin);
            case 9:
                return Remove(rin);
            default:
                return Dissolve(mrin);
        }
    }

    bool IsHalfwayThroughAdding() const { return blank_ != 0; }

    Model model;

private:
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }
    // An empty map would make Below divide by zero.
    int32_t Any(const auto& map) { return std::next(map.begin(), Below(map.size()))->first; }
    // Seven first characters and nine second ones make just 63 names, so people with equal names
    // turn up often and the index has ties to order.
    std::string Name() { return {"ABMZ1~\xC9"[Below(7)], static_cast<char>('a' + Below(9))}; }

    bool AddSomebody() {
        blank_ = DLLADDRECORD(STORE_INDIV);
        // The sex stays NUL until the first renaming, and Marry goes by that to leave such a
        // person alone.
        if (blank_ != 0) model.people[blank_] = {"///", '\0'};
        return blank_ != 0;
    }

    bool AddFamily() {
        const int32_t mrin = DLLADDRECORD(STORE_MARR);
        // Naming the key is enough: operator[] adds the family with no children.
        if (mrin != 0) model.children[mrin];
        return mrin != 0;
    }

    bool Rename(int32_t rin, bool isNew) {
        IndivRecord record = ReadIndividual(rin).value();
        // The sex follows from the RIN, so renaming a married person never turns a husband into a
        // wife.
        record.sex = rin % 2 ? 'M' : 'F';
        platform::SetField(record.title, Name());
        // A new person always gets a surname, though one in six is empty; somebody already named
        // keeps the old one a third of the time.
        if (isNew || Below(3)) platform::SetField(record.surname, Below(6) ? Name() : "");
        if (isNew || Below(2)) platform::SetField(record.given[Below(2)], Name());
        if (!DLLUPDATERECORD(rin, STORE_INDIV, &record, isNew, 0)) return false;
        model.people[rin].names = NamesOf(record);
        model.people[rin].sex = record.sex;
        return true;
    }

    bool SaveNotes(int32_t rin) {
        std::string notes;
        for (int words = Below(300); words > 0; --words)
            notes += (notes.empty() ? "" : " ") + Name();
        // Only a negative result is a failure. No words at all is a valid draw, and it empties the
        // notes.
        if (DLLSAVENOTES(rin, notes.c_str(), 0, 0) < 0) return false;
        model.people[rin].notes = notes;
        return true;
    }

    bool Marry(int32_t rin, int32_t mrin) {
        Model::Person& person = model.people[rin];
        // The store refuses to marry somebody to their own parents.
        if (person.sex == '\0' || std::ranges::count(model.children[mrin], rin)) {
            return Rename(rin, false);
        }
        const int16_t role = person.sex == 'M' ? REL_HUSBAND : REL_WIFE;
        if (std::ranges::count(person.marriages, mrin)) {
            // Marrying into the same family again undoes the marriage. The erase runs only once
            // the store has agreed, and its count of 1 becomes true.
            return DLLUNSETRELATION(rin, mrin, role) == 0 && std::erase(person.marriages, mrin);
        }
        // For a spouse success is the MRIN, while for a child in Adopt it is 0.
        if (DLLSETRELATION(0, rin, role, mrin) != mrin) return false;
        // A family has one husband and one wife, so the newcomer pushes out whoever held the same
        // role.
        for (auto& [_, other] : model.people) {
            if (other.sex == person.sex) std::erase(other.marriages, mrin);
        }
        person.marriages.push_back(mrin);
        return true;
    }

    bool Adopt(int32_t rin, int32_t mrin) {
        if (std::ranges::count(model.children[mrin], rin)) {
            return DLLUNSETRELATION(rin, mrin, REL_CHILDREN) == 0 &&
                   std::erase(model.children[mrin], rin);
        }
        // The reverse of the check in Marry: a spouse in this family is not made its child.
        if (std::ranges::count(model.people[rin].marriages, mrin)) return Rename(rin, false);
        if (DLLSETRELATION(0, rin, REL_CHILDREN, mrin) != 0) return false;
        // A person has one set of parents, so adoption takes them out of any other family and puts
        // them last in the new one.
        for (auto& [_, children] : model.children) std::erase(children, rin);
        model.children[mrin].push_back(rin);
        return true;
    }

    bool Reorder(int32_t rin, int32_t mrin) {
        const bool ofChildren = Below(2);
        std::vector<int32_t>& kept =
            ofChildren ? model.children[mrin] : model.people[rin].marriages;
        // The shuffle works on a copy, and the model takes the new order only after the store has.
        std::vector<int32_t> order = kept;
        if (order.empty()) return true;
        std::ranges::shuffle(order, random_);
        if (!DLLSETORDER(ofChildren ? mrin : rin, order.data(),
                         ofChildren ? REL_CHILDREN : REL_MARRIAGES, std::ssize(order)))
            return false;
        kept = order;
        return true;
    }

    // These two take two turns, the first to unlink and the second to delete.
    bool Remove(int32_t rin) {
        Model::Person& person = model.people[rin];
        if (!DLLHASPARENTS(rin) && person.marriages.empty() && person.notes.empty()) {
            return DLLDELETERECORD(rin, STORE_INDIV) && model.people.erase(rin);
        }
        if (DLLUNLINKRIN(rin, STORE_INDIV) != 0) return false;
        // Unlinking takes away parents, marriages and notes but leaves the record with its name
        // and sex. A later turn that draws this person while they are still unlinked deletes them.
        person = {person.names, person.sex};
        for (auto& [_, children] : model.children) std::erase(children, rin);
        return true;
    }

    bool Dissolve(int32_t mrin) {
        // Record numbers are not negative, so a sum of 0 means neither husband nor wife.
        if (model.children[mrin].empty() && CoupleOf(mrin).husband + CoupleOf(mrin).wife == 0) {
            return DLLDELETERECORD(mrin, STORE_MARR) && model.children.erase(mrin);
        }
        if (DLLUNLINKRIN(mrin, STORE_MARR) != 0) return false;
        model.children[mrin].clear();
        for (auto& [_, person] : model.people) std::erase(person.marriages, mrin);
        return true;
    }

    std::mt19937 random_;
    // The RIN of a person added but not yet named, or 0.
    int32_t blank_ = 0;
};

using RandomUseTest = StoreTest;

TEST_F(RandomUseTest, TheStoreAndItsKeptUpIndexFollowTheModel) {
    User user(1);
    for (int round = 0; round < 12; ++round) {
        // Brings the index up to date before the changes, and the progress shown for that is then
        // cleared, so a sort found below can only have come later.
        DLLGETRIN(1, STORE_ALPHA, NAV_FIRST);
        host.progress.clear();
        // Goes past 150 steps if need be, so that a round never ends on a nameless person.
        for (int step = 0; step < 150 || user.IsHalfwayThroughAdding(); ++step)
            ASSERT_TRUE(user.Act());
        Reopen();
        ASSERT_EQ(ReadDatabase(), user.model);

        DLLGETRIN(1, STORE_ALPHA, NAV_FIRST);
        // A sort would mean that the index was built anew instead of being kept up with the
        // changes.
        for (const auto& shown : host.progress)
            ASSERT_NE(shown.layout.title, "Alphabetic File Sort");
        const std::string keptUp = Bytes("alpha.dat");
        ASSERT_THAT(CheckDatabase(), IsEmpty());
        // Without its file the index has to be built from the records, and the result must equal
        // the kept-up one byte for byte, including the order of equal names.
        platform::RemoveFile(DatabaseFile("alpha.dat"));
        Reopen();
        DLLGETRIN(1, STORE_ALPHA, NAV_FIRST);
        ASSERT_EQ(Bytes("alpha.dat"), keptUp);
    }
    EXPECT_THAT(host.TakeTexts(), IsEmpty());
}

TEST_F(RandomUseTest, AFailedWriteIsToldAndLeavesNoTrace) {
    User user(2);
    for (int round = 0; round < Rounds(400); ++round) {
        const Files before = FilesOf(directory);
        // A third of the rounds let every later write fail too. As 3 and 11 have no common factor,
        // 33 rounds pair each kind of fault with each delay.
        const Fault fault = round % 3 ? Fault::Once : Fault::FromThenOn;
        machine.FailAfter(round % 11, fault);
        const bool done = user.Act();
        // StopFailing tells whether a fault was met, so a call must fail exactly when a write did;
        // a fault that was not reached must leave it successful.
        ASSERT_NE(done, machine.StopFailing());
        // The bool counts as 0 or 1: one message for a failure and none for a success.
        ASSERT_EQ(host.TakeTexts().size(), !done);
        ASSERT_EQ(ReadDatabase(), user.model);
        if (done) continue;
        // While every write fails the files cannot be put back, but they are as soon as one works.
        if (fault == Fault::FromThenOn) Reopen();
        ASSERT_EQ(FilesOf(directory), before) << round;
    }
    EXPECT_THAT(CheckDatabase(), IsEmpty());
}

TEST_F(RandomUseTest, ChangesThatGatheredReachTheDiskAllOrNone) {
    Model saved;
    for (int round = 0; round < 30; ++round) {
        // Each round starts a new user from what was last saved, because the model of the previous
        // one may hold changes that were lost.
        User user(round, saved);
        DLLENABLEFILEFLUSH(0);
        for (int step = 0; step < 20; ++step) ASSERT_TRUE(user.Act());
        machine.FailAfter(round);
        // A failed flush drops all twenty steps, so the database has to be back at the earlier
        // model even before it is reopened.
        if (DLLFLUSHDBFILE()) saved = user.model;
        ASSERT_EQ(host.TakeTexts().size(), machine.StopFailing());
        ASSERT_EQ(ReadDatabase(), saved);
        Reopen();
        ASSERT_EQ(ReadDatabase(), saved);
    }
    // If no flush had ever succeeded, the comparisons above would have held for an empty database.
    EXPECT_FALSE(saved.people.empty());
}

TEST_F(RandomUseTest, AKilledProcessLosesNoFinishedChange) {
    const std::string tally = PathOf("tally");
    const std::string twin = MakeDirectory("twin");
    for (int round = 0; round < Rounds(25); ++round) {
        const Model start = ReadDatabase();
        DLLCLOSEDBFILE();
        // Copied while the database is closed, so the twin starts from the same complete files.
        WriteFiles(twin, FilesOf(directory));
        ASSERT_TRUE(IsKilledDuring([&] {
            // Opening the stream empties the tally, so a process killed while opening the database
            // leaves no dots from an earlier round.
            std::ofstream finished(tally);
            machine.FailAfter(round * 7 % 90, Fault::Kill);
            DLLOPENDBFILE(directory.c_str());
            // Each dot is flushed at once and so outlives the kill. The loop ends by itself only
            // if a call fails, and then the process is not killed and the assertion fails.
            for (User user(round, start); user.Act();) finished << '.' << std::flush;
        }));

        // The same calls on a copy show what should be there, with or without the one cut short.
        ASSERT_EQ(DLLOPENDBFILE(twin.c_str()), 1);
        // The same seed and starting model lead to the same calls, so as many turns as there are
        // dots repeat what was finished.
        User user(round, start);
        for (size_t step = ReadFile(tally).size(); step > 0; --step) user.Act();
        const Model finished = user.model;
        // One turn more is the call that the kill cut short. It may have taken effect in full or
        // not at all, so either model will do.
        user.Act();
        ASSERT_EQ(DLLOPENDBFILE(directory.c_str()), 1);
        ASSERT_THAT(ReadDatabase(), testing::AnyOf(finished, user.model)) << round;
        ASSERT_THAT(CheckDatabase(), IsEmpty()) << round;
    }
}

}  // namespace
}  // namespace test
