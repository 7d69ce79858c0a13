#pragma once

#include <string>

namespace test {

// Another account of the machine: what it could open or make. Only the superuser can act as one.
struct OtherAccount {
    static bool IsAvailable();
    // For reading.
    static bool CanOpen(const std::string& path);
    static bool CanCreate(const std::string& path);
    // Hands the file to that account.
    static void Own(const std::string& path);
};

}  // namespace test
