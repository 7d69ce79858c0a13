#include <gmock/gmock.h>

#include <QApplication>

#include "tests/qt_support/desktop.h"

// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace {

// Qt remarks on each thing that it would leave to a desktop session.
void PrintUnlessRemark(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") &&
        !message.contains("XDG_RUNTIME_DIR")) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(PrintUnlessRemark);
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const test::Desktop desktop;
    return RUN_ALL_TESTS();
}
