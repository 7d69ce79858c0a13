// Drives real modal dialogs. Drive() runs an action, and gives each modal dialog that the action
// opens, one after another, to the next visitor. A visitor nests a Drive() for a dialog of its own:
//
//     Drive([&] { Press("Ctrl+P"); },
//           [&](CPreferencesDlg& preferences) {
//               Drive([&] { Press("Alt+B"); },
//                     [&](CSubmitterDlg&) { Type("Ann Reed\n"); });
//               Click(Button(preferences, "OK"));
//           });
//
// Nothing hangs. A dialog that no visitor expects, that is of another class, or that its visitor
// leaves open, fails the test and is closed; a dialog that never appears fails it too.
// Message boxes are no dialogs here: they go to the ScriptedHost.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "tests/qt_support/input.h"

namespace test {
namespace internal {

// False when the dialog is not of the class that the visitor takes.
using Visitor = std::function<bool(QDialog&)>;

template <typename Result, typename DialogClass>
Visitor VisitorOf(std::function<Result(DialogClass&)> visit) {
    return [visit](QDialog& dialog) {
        auto* typed = dynamic_cast<DialogClass*>(&dialog);
        if (typed) visit(*typed);
        return typed != nullptr;
    };
}

void Drive(const std::function<void()>& action, std::vector<Visitor> visitors);
void VisitDialog(QDialog& dialog);

}  // namespace internal

template <typename... Visitors>
void Drive(const std::function<void()>& action, Visitors... visitors) {
    internal::Drive(action, {internal::VisitorOf(std::function(visitors))...});
}

// Runs one dialog modally under the visitor. True when it was accepted.
template <typename Visitor>
bool RunDialog(QDialog& dialog, Visitor visitor) {
    bool accepted = false;
    Drive([&] { accepted = dialog.exec() == QDialog::Accepted; }, visitor);
    return accepted;
}

// A visitor for any dialog.
inline void Cancel(QDialog&) {
    Press("Esc");
}

// A visitor for a CDatabaseFileDlg: types the path and presses Enter.
std::function<void(QDialog&)> EnterPath(std::string path);

}  // namespace test
