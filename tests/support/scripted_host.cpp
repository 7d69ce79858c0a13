/*
 * Stands in for the user: it records messages and progress, and answers from queues that the test
 * fills. The progress display writes into the host's own record and counts down the host's own
 * counter, so the test sees both on the host.
 */
#include "tests/support/scripted_host.h"

#include <utility>

#include "platform/volume.h"

namespace test {
namespace {

class RecordedProgress : public platform::ProgressDisplay {
public:
    RecordedProgress(ScriptedHost::ProgressRecord& record, int& cancelAfterPolls)
        : record_(record), cancelAfterPolls_(cancelAfterPolls) {}

    void Refresh(const std::vector<std::string>& values) override { record_.values = values; }
    // With 2, two polls return false and the third cancels, leaving -1. A negative count never
    // cancels.
    bool TakeCancel() override { return cancelAfterPolls_ >= 0 && cancelAfterPolls_-- == 0; }

private:
    ScriptedHost::ProgressRecord& record_;
    int& cancelAfterPolls_;
};

}  // namespace

std::vector<std::string> ScriptedHost::TakeTexts() {
    std::vector<std::string> texts;
    for (const platform::Message& message : std::exchange(messages, {})) {
        texts.push_back(message.text);
    }
    return texts;
}

platform::Answer ScriptedHost::Show(const platform::Message& message) {
    messages.push_back(message);
    // Runs before the answers are looked at, so the callback can still queue one for this very
    // message.
    if (onMessage) onMessage(message);
    if (answers.empty()) {
        return pressesEnter ? platform::EnterOf(message) : platform::DismissalOf(message.buttons);
    }
    // A message with only an Ok button uses up no queued answer.
    if (message.buttons == platform::Buttons::Ok) return platform::Answer::Ok;
    const platform::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

platform::DiskAnswer ScriptedHost::AskForDisk(const platform::DiskRequest& request) {
    // Listed before the message is shown, so a disk that onMessage mounts is not among the known
    // ones.
    const std::vector<platform::Volume> known = platform::MountedVolumes();
    const platform::Answer answer = Show(request.message);
    offeredFolders = platform::NextDiskFolders(request.folder, known);
    if (typedFolders.empty()) return {answer, offeredFolders.front()};
    std::string typed = std::move(typedFolders.front());
    typedFolders.pop_front();
    return {answer, std::move(typed)};
}

std::unique_ptr<platform::ProgressDisplay> ScriptedHost::OpenProgress(
    const platform::ProgressLayout& layout) {
    progress.push_back({layout});
    return std::make_unique<RecordedProgress>(progress.back(), cancelAfterPolls);
}

}  // namespace test
