// A backup set has one file for each record file: a marker byte, then the record file's bytes. On
// removable disks a file may be split into parts, each with the same name and a marker of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/file.h"
#include "platform/host.h"
#include "platform/progress.h"

namespace korveld {

inline constexpr char kLastPart = 'X';
inline constexpr char kContinued = ' ';

inline constexpr char kBackupTitle[] = "Backup";
inline constexpr char kRestoreTitle[] = "Restore";
inline constexpr char kBackupFailedTitle[] = "BACKUP FAILED";

inline platform::ProgressLayout CopyingLayout(const char* title) {
    return {title, "", {"Copying:", "To:"}};
}

inline void ShowCopying(platform::Progress& progress, std::string from, std::string to) {
    progress.SetText(0, std::move(from));
    progress.SetText(1, std::move(to));
}

// The folder where the user says the disk is, or nothing for Cancel. Desktops mount each disk in
// a folder named after it, so the next one need not be where the last one was.
inline std::optional<std::string> AskForDisk(std::string text, const char* title,
                                             const std::string& lastFolder,
                                             platform::Icon icon = platform::Icon::Information) {
    return platform::AskForDisk(std::move(text), title, icon, lastFolder);
}

// A sentence of a message about one file, which `what` ends.
inline std::string AboutFile(const std::string& path, const std::string& what) {
    return "The file\n" + path + "\n" + what + ".";
}

inline std::string Unreadable(const std::string& path) {
    return AboutFile(path, "could not be read: " + platform::LastErrorText());
}

inline std::string InsertDiskText(int number) {
    return "Insert disk #" + std::to_string(number) + " and click OK to continue";
}

}  // namespace korveld
