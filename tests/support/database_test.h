#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/sample/people.h"
#include "platform/path.h"
#include "tests/support/scripted_host.h"
#include "tests/support/simulated_machine.h"

namespace test {

// A scratch directory, which also holds the settings and the work files, a scripted Host, and a
// machine that can be made to fail.
class MachineTest : public testing::Test {
protected:
    MachineTest();

    std::string PathOf(std::string_view name) const { return scratch.PathOf(name); }
    // Makes a directory inside the scratch directory and returns its path.
    std::string MakeDirectory(std::string_view name) const;

    platform::WorkDirectory scratch;
    SimulatedMachine machine;
    ScriptedHost host;
};

// The same, with a new database open in `directory`.
class DatabaseTest : public MachineTest {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    void Reopen();
    std::string DatabaseFile(std::string_view name) const;
    // What Check/Repair finds in the open database, each finding without its "ERROR: ".
    std::vector<std::string> CheckDatabase(bool repair = false);

    const std::string directory = MakeDirectory("Family");
};

// The test fails when these do.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace test
