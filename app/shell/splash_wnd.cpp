/*
 * Paints a picture of fixed size in mid-screen, and a timer removes it.
 */
#include "app/shell/splash_wnd.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace marrowfen {
namespace {

constexpr QSize kSize(411, 215);
constexpr std::chrono::milliseconds kLifetime(1600);

}  // namespace

CSplashWnd::CSplashWnd(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kSize);
    // Needs the size set above. On a 1920 by 1080 screen at the origin, (959, 539) less (205, 107)
    // puts the corner at (754, 432).
    move(screen()->geometry().center() - rect().center());
    // Deletion by timer requires that the window was made with new.
    QTimer::singleShot(kLifetime, this, &QObject::deleteLater);
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QSvgRenderer(QString(":/icons/splash.svg")).render(&painter, rect());
}

}  // namespace marrowfen
