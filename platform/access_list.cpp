/*
 * Translates access control lists between the kernel's packed bytes and entries, and fetches the
 * raw bytes of a file's attribute. DecodeAccessList takes apart what AccessListOf fetches, and
 * EncodeAccessList builds the same layout again.
 */
#include "platform/access_list.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <cerrno>

namespace platform {
namespace {

uint32_t LittleEndian(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    // Starts with the highest byte, so that 02 00 00 00 gives 2.
    for (size_t i = width; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

std::vector<AccessEntry> DecodeAccessList(std::string_view bytes) {
    std::vector<AccessEntry> entries;
    // The empty string that AccessListOf gives for a file without a list ends here as well, before
    // the version is read.
    if (bytes.size() < kListHeaderSize || (bytes.size() - kListHeaderSize) % kEntrySize != 0 ||
        LittleEndian(bytes, 0, 4) != kAccessListVersion) {
        return entries;
    }
    for (size_t at = kListHeaderSize; at < bytes.size(); at += kEntrySize) {
        entries.push_back({static_cast<uint16_t>(LittleEndian(bytes, at, 2)),
                           static_cast<uint16_t>(LittleEndian(bytes, at + 2, 2)),
                           LittleEndian(bytes, at + 4, 4)});
    }
    return entries;
}

std::string EncodeAccessList(const std::vector<AccessEntry>& entries) {
    std::string bytes;
    AppendLittleEndian(bytes, kAccessListVersion, 4);
    for (const AccessEntry& entry : entries) {
        AppendLittleEndian(bytes, entry.tag, 2);
        AppendLittleEndian(bytes, entry.permissions, 2);
        AppendLittleEndian(bytes, entry.id, 4);
    }
    return bytes;
}

bool KeepsNoAccessLists(int error) {
    return error == ENODATA || error == ENOTSUP;
}

std::optional<std::string> AccessListOf(const std::string& path, int descriptor,
                                        const char* which) {
    // Room for 32 entries, 260 bytes, at first. ERANGE means that the list is longer, so the
    // buffer grows fourfold; once it exceeds 1 MiB, another ERANGE gives up.
    std::string bytes(kListHeaderSize + 32 * kEntrySize, '\0');
    for (;;) {
        const ssize_t size = descriptor >= 0
                                 ? ::fgetxattr(descriptor, which, bytes.data(), bytes.size())
                                 : ::getxattr(path.c_str(), which, bytes.data(), bytes.size());
        if (size >= 0) {
            bytes.resize(size);
            return bytes;
        }
        // This must come before the test for ERANGE, which would report a file without a list as
        // unreadable.
        if (KeepsNoAccessLists(errno)) return std::string();
        if (errno != ERANGE || bytes.size() > 1024 * 1024) return std::nullopt;
        bytes.resize(bytes.size() * 4);
    }
}

}  // namespace platform
