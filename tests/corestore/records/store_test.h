#pragma once

#include <gmock/gmock.h>

#include <cstring>

#include "corestore/korveld/database.h"
#include "corestore/korveld/indexes.h"
#include "corestore/korveld/maintenance.h"
#include "corestore/korveld/notes.h"
#include "corestore/korveld/records.h"
#include "corestore/korveld/relations.h"
#include "corestore/shared/queries.h"
#include "platform/file.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "tests/support/database_test.h"
#include "tests/support/hard_use.h"

namespace test {

using namespace korveld;
using namespace sample;
using namespace std::string_literals;
using platform::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = SimulatedMachine::Fault;

inline constexpr char kInvalidPointer[] = "Invalid pointer error.\nRun Check/Repair.";
inline constexpr char kEndlessLoop[] = "Endless loop error.\nRun Check/Repair.";

// A 16-bit word of a database file. The offsets are worked out by hand, not taken from the code.
struct WordAt {
    const char* file;
    int offset;
};

inline WordAt InIndividual(int rin, int offset) {
    return {"indiv2.dat", 92 * rin + offset};
}
inline WordAt InMarriage(int mrin, int offset) {
    return {"marr2.dat", 28 * mrin + offset};
}
inline WordAt InName(int number, int offset) {
    return {"name2.dat", 21 * number + offset};
}
inline WordAt InNotes(int block) {
    return {"notes2.dat", 256 * block};
}

inline std::string Padded(std::string bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

class StoreTest : public DatabaseTest {
protected:
    std::string Bytes(const char* name) const { return ReadFile(DatabaseFile(name)); }
    platform::IniFile Settings() const { return platform::IniFile(DatabaseFile("family.ini")); }

    // Overwrites a word behind the back of the open database, and has the files read again.
    void Damage(WordAt place, int word) {
        DLLQUICKCLOSEFILES();
        PatchWord(DatabaseFile(place.file), place.offset, word);
        ASSERT_EQ(DLLQUICKOPENFILES(directory.c_str()), 1);
    }
};

}  // namespace test
