#include "tests/qt_support/drive.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <deque>

namespace test {
namespace {

// The visitors that wait for dialogs. Only the innermost script is asked.
class Script {
public:
    explicit Script(std::vector<internal::Visitor> visitors)
        : waiting(visitors.begin(), visitors.end()), outer_(std::exchange(innermost, this)) {}
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { innermost = outer_; }

    static inline Script* innermost = nullptr;
    std::deque<internal::Visitor> waiting;

private:
    Script* outer_;
};

// What went wrong, if anything.
std::string RunNextVisitor(QDialog& dialog) {
    if (!Script::innermost || Script::innermost->waiting.empty()) return "was not expected";
    const internal::Visitor visit = std::move(Script::innermost->waiting.front());
    Script::innermost->waiting.pop_front();

    const Script expectsNothing({});
    const QPointer<QDialog> alive(&dialog);
    try {
        Show(dialog);
        if (!visit(dialog)) return "is not the one expected";
    } catch (const std::exception& error) {
        return error.what();
    }
    Settle();
    return alive && alive->isVisible() ? "was left open" : "";
}

}  // namespace

void internal::Drive(const std::function<void()>& action, std::vector<Visitor> visitors) {
    const Script script(std::move(visitors));
    action();
    Settle();
    EXPECT_EQ(script.waiting.size(), 0u) << "Expected dialogs did not appear";
}

void internal::VisitDialog(QDialog& dialog) {
    const QPointer<QDialog> alive(&dialog);
    const std::string title = dialog.windowTitle().toStdString();
    const std::string fault = RunNextVisitor(dialog);
    if (fault.empty()) return;
    ADD_FAILURE() << "Dialog \"" << title << "\": " << fault;
    // Not reject(), which a dialog may refuse.
    if (alive) alive->QDialog::done(QDialog::Rejected);
}

std::function<void(QDialog&)> EnterPath(std::string path) {
    return [path](QDialog&) {
        // Typing it would raise the list of completions at moments that a test cannot foresee.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit);
        edit->setText(QString::fromStdString(path));
        Press("Return");
    };
}

}  // namespace test
