#include "platform/host.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

class SilentProgress : public ProgressDisplay {
public:
    void Refresh(const std::vector<std::string>&) override {}
    bool TakeCancel() override { return false; }
};

class ConsoleHost : public Host {
public:
    Answer Show(const Message& message) override {
        const char* title = message.title.empty() ? "Marrowfen" : message.title.c_str();
        std::fprintf(stderr, "%s: %s\n", title, message.text.c_str());
        return DismissalOf(message.buttons);
    }
    std::unique_ptr<ProgressDisplay> OpenProgress(const ProgressLayout&) override {
        return std::make_unique<SilentProgress>();
    }
    void ShowTextFile(const std::string& path) override { Show({"See " + path}); }
    void SetBusy(bool) override {}
};

ConsoleHost console;
Host* installed = nullptr;

}  // namespace

DiskAnswer Host::AskForDisk(const DiskRequest& request) {
    return {Show(request.message), request.folder};
}

Host* InstallHost(Host* host) {
    return std::exchange(installed, host);
}

Host& CurrentHost() {
    return installed ? *installed : console;
}

Answer DismissalOf(Buttons buttons) {
    if (buttons == Buttons::Ok) return Answer::Ok;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

Answer EnterOf(const Message& message) {
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    if (message.defaultsToNo)
        return message.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    return message.buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

Answer Warn(std::string text, std::string title) {
    return CurrentHost().Show({std::move(text), std::move(title), Icon::Warning});
}

Answer Inform(std::string text, std::string title) {
    return CurrentHost().Show({std::move(text), std::move(title), Icon::Information});
}

bool Confirm(std::string text, std::string title, Icon icon) {
    return CurrentHost().Show({std::move(text), std::move(title), icon, Buttons::YesNo}) ==
           Answer::Yes;
}

bool ConfirmChange(std::string text, std::string title, Icon icon) {
    return CurrentHost().Show({std::move(text), std::move(title), icon, Buttons::YesNo, true}) ==
           Answer::Yes;
}

bool MayProceed(std::string text, Icon icon, std::string title) {
    return CurrentHost().Show({std::move(text), std::move(title), icon, Buttons::OkCancel}) ==
           Answer::Ok;
}

std::optional<std::string> AskForDisk(std::string text, std::string title, Icon icon,
                                      std::string folder) {
    DiskAnswer answer = CurrentHost().AskForDisk(
        {{std::move(text), std::move(title), icon, Buttons::OkCancel}, std::move(folder)});
    if (answer.answer != Answer::Ok) return std::nullopt;
    return std::move(answer.folder);
}

}  // namespace platform
