// For the rows that time windows. Their benchmark links Qt and app_model.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <optional>

#include "app/model/workspace.h"
#include "bench/harness/harness.h"

namespace bench {

// The program as a command finds it: the family is open, and a window has been shown before.
class RunningProgram {
public:
    explicit RunningProgram(const Setting& setting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_RUNTIME_DIR", setting.scratch.c_str());
        qputenv("QT_LOGGING_RULES", "*.warning=false");
        qt_.emplace(argc_, nullptr);
        OpenFamily(setting);
        workspace.DatabaseOpened(setting.database);
        Show(QLineEdit("Marrowfen"));
    }

    static void Show(QWidget&& window) { Show(window); }
    static void Show(QWidget& window) {
        window.show();
        QApplication::processEvents();
    }

    marrowfen::Workspace workspace;

private:
    int argc_ = 0;
    std::optional<QApplication> qt_;
};

}  // namespace bench
