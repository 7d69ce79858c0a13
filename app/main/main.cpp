#include <QApplication>

#include "app/shell/main_frame.h"
#include "app/shell/thessa_app.h"
#include "app/widgets/program_style.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/single_instance.h"
#include "res/strings/common.h"

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QApplication::setApplicationName(marrowfen::text::kProgramName);
    QApplication::setDesktopFileName("marrowfen");

    QApplication::setStyle(new marrowfen::ProgramStyle);
    const platform::QtHost host;
    platform::SingleInstance instance;
    switch (instance.Claim()) {
        case platform::SingleInstance::Outcome::First:
            break;
        case platform::SingleInstance::Outcome::Told:
            return 0;
        case platform::SingleInstance::Outcome::Unanswered:
            platform::Warn(marrowfen::text::kFirstInstanceUnanswered);
            return 1;
    }
    QObject::connect(&instance, &platform::SingleInstance::StartedAgain, marrowfen::BringToFront);

    marrowfen::CThessaApp app;
    app.InitInstance();
    // Qt's own quitting is called off when the splash and a lingering progress dialog are still
    // up, and the program would then hold the database without any window.
    QObject::connect(&qt, &QApplication::lastWindowClosed, [] { QApplication::exit(); });
    return QApplication::exec();
}
