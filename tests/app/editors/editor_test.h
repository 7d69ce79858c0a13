#pragma once

#include <QMenu>

#include "app/editors/individual_dlg.h"
#include "app/model/workspace.h"
#include "corestore/shared/queries.h"
#include "tests/qt_support/drive.h"
#include "tests/support/database_test.h"

namespace test {

using Texts = std::vector<std::string>;

class EditorTest : public DatabaseTest {
protected:
    EditorTest() { workspace.DatabaseOpened(directory); }

    // Runs the Individual dialog under the visitor. The RIN that was saved, or 0.
    template <typename Visitor>
    int32_t EditIndividual(const marrowfen::IndividualRequest& request, Visitor visitor) {
        marrowfen::CIndividualDlg dialog(workspace, request, nullptr);
        return RunDialog(dialog, visitor) ? dialog.Rin() : 0;
    }

    // The items of the Edit menu that can be chosen, without their mnemonics and keys.
    static Texts EnabledItems(const QDialog& dialog) {
        Texts items;
        Press("Alt+E");
        for (const QAction* item : dialog.findChild<QMenu*>()->actions()) {
            if (item->isSeparator() || !item->isEnabled()) continue;
            items.push_back(item->text().remove('&').section('\t', 0, 0).toStdString());
        }
        Press("Esc Esc");
        return items;
    }

    marrowfen::Workspace workspace;
};

}  // namespace test
