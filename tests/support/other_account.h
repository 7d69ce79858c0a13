#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// What an access control list lets an account or a group do: 4 read, 2 write.
struct Grant {
    bool group = false;
    uint32_t id = 0;
    uint16_t permissions = 0;

    bool operator==(const Grant&) const = default;
};
// Gives the file an access control list of these grants beside its permissions, or a folder its
// default list. False where its disk keeps no such lists.
bool GrantAccess(const std::string& path, std::vector<Grant> grants, bool asDefault = false);
// The file's access control list as the system keeps it; empty without one.
std::string AccessListOf(const std::string& path);
// The accounts and groups that it names, with their permissions as they stand in it.
std::vector<Grant> GrantsOf(const std::string& path);

}  // namespace test
