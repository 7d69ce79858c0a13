// The menus and the tool bar, as tables.
#pragma once

#include <functional>
#include <vector>

namespace marrowfen {

class CThessaApp;
class Workspace;

enum class Needs {
    Nothing,
    Database,
    Individuals,       // A database with at least one.
    CurrentIndividual  // One in the focused box.
};

bool IsMet(Needs needs, const Workspace& workspace);

struct Command {
    const char* name = nullptr;  // Of its QAction, and of its icon if it has one.
    const char* text = nullptr;
    const char* shortcut = "";
    const char* statusTip = nullptr;
    Needs needs = Needs::Nothing;
    std::function<void(CThessaApp&)> run;
};

// A line separates one group from the next.
template <typename Item>
using Groups = std::vector<std::vector<Item>>;

struct Menu {
    const char* title;
    Groups<Command> commands;
};

std::vector<Menu> Menus();
// The names of the commands on the tool bar.
Groups<const char*> ToolBarCommands();

}  // namespace marrowfen
