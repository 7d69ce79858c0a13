/*
 * Measures one step of moving through the pedigree view by keyboard, from the key strokes to the
 * finished repaint. Key events are sent straight to a view on the sample family, while an event
 * filter counts its paints. The count is checked at the end, so that steps which drew nothing
 * can't pass for fast ones.
 */
#include <QApplication>
#include <QKeyEvent>

#include "app/model/workspace.h"
#include "app/pedigree/thessa_view.h"
#include "bench/harness/harness.h"

namespace bench {
namespace {

using namespace marrowfen;

constexpr QSize kMaximized(1920, 1000);
constexpr int kRoundTrips = 50;

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False lets the event go on to the view, which still has to paint.
        return false;
    }

    int paints = 0;
};

void Strike(QWidget& view, Qt::Key key) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

// The mean of steps up to the father and back, in a maximized window.
double MeasureNavigation(const Setting& setting) {
    // Qt reads these while the application object is being made, so they have to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", setting.scratch.c_str());
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // QApplication keeps a reference to this variable, so it must outlive qt.
    int argc = 0;
    const QApplication qt(argc, nullptr);
    OpenFamily(setting);
    Workspace workspace;
    workspace.DatabaseOpened(setting.database);

    CThessaView view(workspace);
    view.resize(kMaximized);
    view.show();
    workspace.Send(UM_GOTORIN{setting.size.individuals});
    QApplication::processEvents();
    // The counter joins after the first drawing has been processed, so it counts the steps alone.
    PaintCounter counter;
    view.installEventFilter(&counter);

    const double total = Milliseconds([&] {
        for (int trip = 0; trip < kRoundTrips; ++trip) {
            Strike(view, Qt::Key_PageUp);
            Strike(view, Qt::Key_Return);
            QApplication::processEvents();
            Require(workspace.history.Size() == 1, "go to the father");
            Strike(view, Qt::Key_Left);
            QApplication::processEvents();
        }
    });
    // A round trip is two steps, so 50 trips need at least 100 paints.
    Require(counter.paints >= 2 * kRoundTrips, "paint every step");
    return total / (2 * kRoundTrips);
}

const Rows kRows = {
    {.name = "One navigation step, repaint included", .targetMs = 16, .measure = MeasureNavigation},
};

}  // namespace
}  // namespace bench
