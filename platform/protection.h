// The files that no output may take the place of: those of each open database, and the program's
// settings. A name leads to one of them however it is spelt: in another letter case, through "."
// or "..", through a symbolic link to the folder or to the file itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char kSettingsFileName[] = "MARROWFN.INI";
// What a file's name takes while its new form is written.
inline constexpr std::string_view kDraftEnding = ".new";

// Protects files of one folder for as long as it lives.
class ProtectedFolder {
public:
    // Names match in any letter case; one that ends in "*" stands for every name that begins so.
    // The draft of a protected file is protected with it. `role` says what
    // the files are, to end "It is ...".
    ProtectedFolder(std::string directory, std::vector<std::string> names, std::string role);
    ProtectedFolder(const ProtectedFolder&) = delete;
    ProtectedFolder& operator=(const ProtectedFolder&) = delete;
    ~ProtectedFolder();

    bool Holds(const std::string& path) const;
    const std::string& Role() const { return role_; }

private:
    bool IsProtectedName(std::string name) const;

    std::string directory_;
    std::vector<std::string> names_;
    std::string role_;
};

// What the file at the path is, when no output may take its place.
std::optional<std::string> ProtectedRole(const std::string& path);

}  // namespace platform
