/*
 * Holds the menus and the tool bar as data, and decides when a command may be used. The menu
 * tables give each command its name, texts, need and action; the tool bar refers to commands by
 * name alone. The main frame turns the tables into actions and calls IsMet with each command's
 * need to enable or disable it.
 */
#include "app/shell/commands.h"

#include "app/shell/main_frame.h"
#include "app/shell/thessa_app.h"
#include "corestore/korveld/records.h"
#include "platform/qt/help.h"
#include "platform/qt/print/printing.h"

namespace marrowfen {
namespace {

using enum Needs;

// clang-format off
Menu FileMenu() {
    // The nested braces are menu, groups, then commands, and the values follow the order of
    // Command's fields, so a field inserted there shifts these rows. Member pointers fit
    // std::function because it calls them on the CThessaApp it is given. Restore needs nothing,
    // since its handler starts with a new family when no database is open.
    return {"&File", {
        {{"new", "&New", "", "Create a family database",
          Nothing, &CThessaApp::OnNewFamily},
         {"open", "&Open...", "Ctrl+O", "Open a family database",
          Nothing, &CThessaApp::OnOpenFamily},
         {"close", "&Close", "", "Close the family database",
          Database, &CThessaApp::OnCloseFamily}},
        {{"backup", "&Backup...", "", "Copy the database to a backup set",
          Individuals, &CThessaApp::OnBackup},
         {"restore", "Re&store...", "", "Replace the database by a backup set",
          Nothing, &CThessaApp::OnRestore}},
        {{"import", "&Import...", "", "Add the people of a GEDCOM file",
          Nothing, &CThessaApp::OnFileImport},
         {"export", "&Export...", "", "Write the database, or a part of it, to a GEDCOM file",
          Individuals, &CThessaApp::OnFileExport}},
        {{"print_reports", "&Print Reports...", "Ctrl+R", "Print or preview a chart, list or book",
          Individuals, &CThessaApp::OnPrintReports},
         {"print_setup", "P&rint Setup...", "", "Choose the paper and its margins",
          Nothing, [](CThessaApp& app) { platform::RunPrintSetup(&app.frame()); }}},
        {{"exit", "E&xit", "", "Close the database and quit",
          Nothing, [](CThessaApp& app) { app.frame().close(); }}}}};
}

Menu DataMenu() {
    // Adding somebody needs just an open database, so that an empty one can get its first
    // individual; the other commands work on the focused one.
    return {"&Data", {
        {{"add_individual", "&Add Individual...", "Ctrl+A", "Add somebody who is not linked yet",
          Database, &CThessaApp::OnAddIndividual},
         {"edit_individual", "Edit &Individual...", "Ctrl+I", "Edit the focused individual",
          CurrentIndividual, &CThessaApp::OnEditIndividual},
         {"edit_family", "Edit &Family...", "Ctrl+F", "Add or change parents, spouses and children",
          CurrentIndividual, &CThessaApp::OnEditFamily}},
        {{"edit_notes", "Edit &Notes...", "Ctrl+N", "Edit the notes of the focused individual",
          CurrentIndividual, &CThessaApp::OnEditNotes}}}};
}

Menu ToolsMenu() {
    // Check/Repair needs no open database because its handler then asks for a directory.
    return {"&Tools", {
        {{"search", "&Search...", "Ctrl+S", "Find an individual or a marriage",
          Individuals, &CThessaApp::OnSearch},
         {"merge", "&Merge...", "", "Make one individual of two records",
          Individuals, &CThessaApp::OnMerge}},
        {{"preferences", "&Preferences...", "Ctrl+P", "Change the settings and the submitter",
          Database, &CThessaApp::OnPreferences}},
        {{"check_repair", "Database &Check/Repair", "", "Find and mend damage in a database",
          Nothing, &CThessaApp::OnCheckRepair}}}};
}

Menu HelpMenu() {
    return {"&Help", {
        {{"help_contents", "&Contents", "F1", "Show the help topics",
          Nothing, [](CThessaApp&) { platform::ShowHelp(platform::kHelpContents); }},
         {"help_search", "&Search...", "", "Search the help for a word",
          Nothing, [](CThessaApp&) { platform::ShowHelpSearch(); }}},
        {{"about", "&About Marrowfen...", "", "Show the version, and facts about the database",
          Nothing, &CThessaApp::OnAppAbout}}}};
}
// clang-format on

}  // namespace

bool IsMet(Needs needs, const Workspace& workspace) {
    if (needs == Nothing) return true;
    if (!workspace.IsDatabaseOpen()) return false;
    // The store is asked only once a database is known to be open. In an empty one the count is 0,
    // so Search stays disabled while Add Individual is enabled.
    if (needs == Individuals) return DLLGETACTIVERECORDCOUNT(STORE_INDIV) > 0;
    // Database and CurrentIndividual are left here; record number 0 means that nobody is focused.
    return needs == Database || workspace.CurrentRin() != 0;
}

std::vector<Menu> Menus() {
    return {FileMenu(), DataMenu(), ToolsMenu(), HelpMenu()};
}

// Each name must match a command in Menus(), because the frame looks up the action by it.
Groups<const char*> ToolBarCommands() {
    return {{"open"},
            {"import", "export"},
            {"print_reports"},
            {"add_individual", "edit_individual", "edit_family", "edit_notes"},
            {"search", "merge"}};
}

}  // namespace marrowfen
