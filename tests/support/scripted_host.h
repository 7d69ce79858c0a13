#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace test {

// The Host while it lives. It records what it is shown, and answers questions from a script.
class ScriptedHost : public platform::Host {
public:
    struct ProgressRecord {
        platform::ProgressLayout layout;
        std::vector<std::string> values;  // As last shown.
    };

    ScriptedHost() : previous_(platform::InstallHost(this)) {}
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;
    ~ScriptedHost() override { platform::InstallHost(previous_); }

    // The texts of the messages shown since the last call.
    std::vector<std::string> TakeTexts();

    platform::Answer Show(const platform::Message& message) override;
    // Asks as Show does, after which the folders are offered as the program offers them.
    platform::DiskAnswer AskForDisk(const platform::DiskRequest& request) override;
    std::unique_ptr<platform::ProgressDisplay> OpenProgress(
        const platform::ProgressLayout& layout) override;
    void ShowTextFile(const std::string& path) override { viewedFiles.push_back(path); }
    void SetBusy(bool busy) override { busyPointers += busy ? 1 : -1; }

    // For the next questions; after them, every question is dismissed. A plain message takes none.
    std::deque<platform::Answer> answers;
    // After the answers, the questions get what Enter gives them in place of being dismissed.
    bool pressesEnter = false;
    // Runs while a message is up: the place to swap a disk.
    std::function<void(const platform::Message&)> onMessage;
    // Those offered for the last disk. The first is taken, unless a folder is given here.
    std::vector<std::string> offeredFolders;
    // Typed in for the next disks asked for, one each.
    std::deque<std::string> typedFolders;
    // Cancel is pressed once, when the work has asked this many times. Negative: never.
    int cancelAfterPolls = -1;

    std::vector<platform::Message> messages;
    std::deque<ProgressRecord> progress;
    std::vector<std::string> viewedFiles;
    int busyPointers = 0;  // Asked for and not yet given back.

private:
    platform::Host* previous_;
};

}  // namespace test
