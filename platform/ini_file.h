#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A settings file of [Section] headings and Key=value lines. Names match in any letter case.
// Lines that nobody sets, comments among them, are written back as they were read.
class IniFile {
public:
    // What the program writes is a few lines and a few paths, under 10 kB even were every path as
    // long as the system allows. A longer file holds no settings of a real user, only what would
    // cost much memory to read.
    static constexpr uint64_t kLargestFile = uint64_t{1} << 20;

    // A missing file reads as an empty one, and so does one longer than kLargestFile, so that
    // Save writes it afresh.
    explicit IniFile(std::string path);

    // True where nothing was read, as of a missing file.
    bool IsEmpty() const { return lines_.empty(); }
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    // The fallback also stands in for a value that is not a whole number.
    int64_t GetInt(std::string_view section, std::string_view key, int64_t fallback) const;

    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int64_t value);

    // Replaces the file atomically, giving it the access of `accessOf`, else of the file that it
    // replaces. Refuses to replace one that exists but could not be read, or that is a symbolic
    // link.
    [[nodiscard]] bool Save(const std::string& accessOf = {}) const;

private:
    struct Place {
        std::optional<size_t> key;         // The line that holds the key.
        std::optional<size_t> sectionEnd;  // The line after the section's last entry.
    };

    Place Locate(std::string_view section, std::string_view key) const;

    std::string path_;
    bool unreadable_ = false;
    std::vector<std::string> lines_;
};

}  // namespace platform
