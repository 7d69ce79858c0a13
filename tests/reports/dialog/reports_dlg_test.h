/*
 * Sets up a small stored family and drives the reports dialog through its widgets, as a user
 * would. The constructor opens the database in a workspace and then moves to Tom, so a dialog made
 * later starts from him. Run shows the dialog, turns to a page and lets the test act there with
 * the helpers below. A test then judges the request that Run returns or the options that Saved
 * loads back.
 */
#pragma once

#include <gmock/gmock.h>

#include <QListWidget>
#include <QStackedWidget>

#include "app/model/workspace.h"
#include "reports/dialog/reports_dlg.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace test {

// The values serve as row numbers in the report list, which GoTo clicks, so their order has to
// match the list's.
enum Page { kPedigree, kGroupSheet, kAncestry, kDescendancy, kIndividual, kLists, kBooks };

// Tom, a son of Abe and Ada, married Ann and then Eve. Lone has no family. Tom is current.
class ReportsDlgTest : public DatabaseTest {
protected:
    ReportsDlgTest() {
        workspace.DatabaseOpened(directory);
        workspace.Send(marrowfen::UM_GOTORIN{tom});
    }

    // Opens the dialog on the page, and returns what the user's actions have asked for.
    std::optional<marrowfen::ReportRequest> Run(Page page, const std::function<void()>& act) {
        marrowfen::CReportsDlg dialog(workspace, nullptr);
        // The helpers reach the dialog through this pointer, so they may be called only from
        // within act: the dialog is a local and ends with Run.
        dialog_ = &dialog;
        RunDialog(dialog, [&](QDialog&) {
            GoTo(page);
            act();
        });
        return dialog.Request();
    }

    marrowfen::CReportsDlg& Dialog() const { return *dialog_; }
    void GoTo(Page page) const { ClickRow(Child<QListWidget>(*dialog_, "reportList"), page); }
    // Fields are looked up on this page alone, so one of the same name on another page is not
    // picked by mistake.
    QWidget& Front() const { return *Child<QStackedWidget>(*dialog_, "pages").currentWidget(); }
    void Push(const char* text) const { Click(Button(*dialog_, text)); }
    void Enter(const char* field, const char* text) const { Fill(Child(Front(), field), text); }
    bool IsEnabled(const char* name) const { return Child(Front(), name).isEnabled(); }
    std::string Shown(const char* name) const { return TextOf(Front(), name); }

    static marrowfen::ProgramOptions Saved() {
        marrowfen::ProgramOptions saved;
        marrowfen::LoadOptions(saved);
        return saved;
    }

    // Members are initialised in the order of their declaration, before the constructor's body
    // runs. So the people must stand before the marriages that use their numbers, and all the
    // records are stored by the time the workspace opens the database.
    const int32_t abe = sample::AddPerson("Abe", "Reed", 'M');
    const int32_t ada = sample::AddPerson("Ada", "Moss", 'F');
    const int32_t tom = sample::AddPerson("Tom", "Reed", 'M');
    const int32_t ann = sample::AddPerson("Ann", "Hale", 'F');
    const int32_t eve = sample::AddPerson("Eve", "Dyer", 'F');
    const int32_t lone = sample::AddPerson("Lone", "Wolf", 'M');
    const int32_t parents = sample::AddMarriage(abe, ada, {tom});
    const int32_t withAnn = sample::AddMarriage(tom, ann);
    const int32_t withEve = sample::AddMarriage(tom, eve);
    marrowfen::Workspace workspace;

private:
    marrowfen::CReportsDlg* dialog_ = nullptr;
};

}  // namespace test
