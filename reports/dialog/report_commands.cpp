/*
 * Runs the Reports dialog and, if it leaves a request, builds a job from it and sends that to the
 * preview or the printer. Without a request nothing happens. The preview also remembers whether it
 * showed one page or two.
 */
#include "reports/dialog/report_commands.h"

#include "app/model/workspace.h"
#include "platform/ini_file.h"
#include "platform/qt/print/printing.h"
#include "reports/dialog/reports_dlg.h"
#include "reports/job/report_job.h"

namespace marrowfen {
namespace {

constexpr char kSettingsSection[] = "Settings";
constexpr char kPreviewPagesKey[] = "PreviewPages";

void PreviewAsLastTime(CReportJob& job, QWidget* parent) {
    const bool before =
        platform::IniFile(ProgramSettingsPath()).GetInt(kSettingsSection, kPreviewPagesKey, 1) == 2;
    // Preview can change twoPages, so the earlier value is kept and the settings are written only
    // when the two differ. A missing key counts as 1, and any number but 2 means one page.
    bool twoPages = before;
    platform::Preview(job, twoPages, parent);
    if (twoPages == before) return;

    platform::IniFile settings(ProgramSettingsPath());
    settings.SetInt(kSettingsSection, kPreviewPagesKey, twoPages ? 2 : 1);
    // Not worth a message: the Reports dialog has just saved to the same file, or said why not.
    static_cast<void>(settings.Save());
}

}  // namespace

void PrintReports(Workspace& workspace, QWidget* parent) {
    CReportsDlg dialog(workspace, parent);
    dialog.Run();
    const std::optional<ReportRequest>& request = dialog.Request();
    if (!request) return;

    CReportJob job(request->kind, request->params, workspace.options);
    if (request->medium == platform::Medium::Preview) {
        PreviewAsLastTime(job, parent);
    } else {
        platform::Print(job, parent);
    }
}

}  // namespace marrowfen
