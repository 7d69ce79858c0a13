// The access control list of a file, in the form that the kernel keeps in an extended attribute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An access control list as the kernel keeps it, in an extended attribute: a 32-bit version, then
// for each entry a 16-bit tag, 16-bit permissions and a 32-bit account or group, little-endian.
inline constexpr char kAccessList[] = "system.posix_acl_access";
// The list that a folder gives each file made in it.
inline constexpr char kDefaultList[] = "system.posix_acl_default";
inline constexpr uint32_t kAccessListVersion = 2;
inline constexpr size_t kListHeaderSize = 4;
inline constexpr size_t kEntrySize = 8;
enum AccessTag : uint16_t {
    kOwnerEntry = 0x01,
    kUserEntry = 0x02,
    kGroupObjectEntry = 0x04,
    kGroupEntry = 0x08,
    kMaskEntry = 0x10,
    kOtherEntry = 0x20,
};
inline constexpr uint32_t kNoId = UINT32_MAX;  // Of the entries that name nobody.

struct AccessEntry {
    uint16_t tag = 0;
    uint16_t permissions = 0;
    uint32_t id = 0;
};

// Nothing for a list that this layer does not know, which is then kept as it is.
std::vector<AccessEntry> DecodeAccessList(std::string_view bytes);
std::string EncodeAccessList(const std::vector<AccessEntry>& entries);

// Whether an error of reading or writing a list says that the file has none, or its disk keeps
// none.
bool KeepsNoAccessLists(int error);

// Empty where the file has none beyond its permissions, or its disk keeps none; nothing where it
// cannot be read. Read through the descriptor where one is given.
std::optional<std::string> AccessListOf(const std::string& path, int descriptor = -1,
                                        const char* which = kAccessList);

}  // namespace platform
