/*
 * Answers the program's requests for messages, disks, progress and text files with Qt windows, and
 * puts the previous Host back when it is destroyed.
 */
#pragma once

#include <QObjectCleanupHandler>

#include "platform/host.h"
#include "platform/qt/alt_letters.h"
#include "platform/qt/paste_guard.h"

namespace platform {

// The Host of the running program, installed for as long as it lives.
class QtHost : public Host {
public:
    QtHost() : previous_(InstallHost(this)) { KeepAltLettersOutOfFields(); }
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;
    ~QtHost() override { InstallHost(previous_); }

    Answer Show(const Message& message) override;
    DiskAnswer AskForDisk(const DiskRequest& request) override;
    std::unique_ptr<ProgressDisplay> OpenProgress(const ProgressLayout& layout) override;
    void ShowTextFile(const std::string& path) override;
    void SetBusy(bool busy) override;

private:
    Host* previous_;
    // Deletes the viewers still open when the host goes. Those closed earlier have already dropped
    // out of it.
    QObjectCleanupHandler viewers_;
    PasteGuard pasteGuard_;
};

}  // namespace platform
