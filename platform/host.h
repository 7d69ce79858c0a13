// How code without windows talks to the user. All texts here are UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The libraries return these values as "the result of the message box".
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
    std::string text;
    std::string title;  // Empty for the program's name.
    Icon icon = Icon::Warning;
    Buttons buttons = Buttons::Ok;
    bool defaultsToNo = false;  // Enter presses No or Cancel, not the first button.
};

// Asks for the next disk of a set, OK or Cancel. With OK comes the folder where that disk is.
struct DiskRequest {
    Message message;
    std::string folder;  // Where the last disk was.
};

struct DiskAnswer {
    Answer answer;
    std::string folder;
};

struct ProgressLayout {
    std::string title;
    std::string message;              // Stands above the rows; may be empty.
    std::vector<std::string> labels;  // One for each row; a row without one is a line of text.
    bool cancellable = false;
    bool lingers = false;  // The last values stay in view for a second after the work has ended.
};

// A progress dialog, shown for as long as the object lives. Use it through Progress.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;

    // Shows one value for each row, and lets the dialog paint and take input.
    virtual void Refresh(const std::vector<std::string>& values) = 0;
    // True once for each press of Cancel. Called for every record, so it must cost nothing.
    virtual bool TakeCancel() = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Answer Show(const Message& message) = 0;
    // Unless a Host offers a choice, the next disk is where the last one was.
    virtual DiskAnswer AskForDisk(const DiskRequest& request);
    virtual std::unique_ptr<ProgressDisplay> OpenProgress(const ProgressLayout& layout) = 0;
    // Opens the text viewer on the file and returns at once.
    virtual void ShowTextFile(const std::string& path) = 0;
    // Calls nest: the pointer shows work until each `true` has had its `false`.
    virtual void SetBusy(bool busy) = 0;
};

// Returns the one that was installed before. With none (null), messages go to stderr, questions
// get No or Cancel, and progress is silent.
Host* InstallHost(Host* host);
Host& CurrentHost();

// The answer of someone who closes the box without choosing.
Answer DismissalOf(Buttons buttons);
// The answer of someone who presses Enter.
Answer EnterOf(const Message& message);

Answer Warn(std::string text, std::string title = {});
Answer Inform(std::string text, std::string title = {});
// Asks Yes or No.
bool Confirm(std::string text, std::string title = {}, Icon icon = Icon::Question);
// Asks Yes or No where Yes changes or removes what the user has stored, so that Enter gives No.
bool ConfirmChange(std::string text, std::string title = {}, Icon icon = Icon::Question);
// Asks OK or Cancel.
bool MayProceed(std::string text, Icon icon, std::string title = {});
// Asks OK or Cancel for the next disk of a set. The folder where it is, or nothing for Cancel.
std::optional<std::string> AskForDisk(std::string text, std::string title, Icon icon,
                                      std::string folder);

class BusyCursor {
public:
    BusyCursor() : host_(CurrentHost()) { host_.SetBusy(true); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() { host_.SetBusy(false); }

private:
    Host& host_;
};

}  // namespace platform
