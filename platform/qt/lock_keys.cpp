#include "platform/qt/lock_keys.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>
#include <optional>

namespace platform {
namespace {

// Wayland's key events use the same bits as those of X.
constexpr quint32 kCapsLock = XCB_MOD_MASK_LOCK;
constexpr quint32 kNumLock = XCB_MOD_MASK_2;

// A key event holds the state from before the key went down.
quint32 ModifiersAfter(const QKeyEvent& press) {
    const quint32 before = press.nativeModifiers();
    if (press.key() == Qt::Key_CapsLock) return before ^ kCapsLock;
    return press.key() == Qt::Key_NumLock ? before ^ kNumLock : before;
}

// Only X can be asked; elsewhere the state is learnt from the next key.
std::optional<quint32> CurrentModifiers() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr),
        std::free);
    return reply ? std::optional<quint32>(reply->mask) : std::nullopt;
}

}  // namespace

LockKeys::LockKeys(QObject* parent) : QObject(parent) {
    qGuiApp->installEventFilter(this);
}

bool LockKeys::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && object->isWindowType()) {
        Announce(ModifiersAfter(*static_cast<QKeyEvent*>(event)));
    } else if (event->type() == QEvent::ApplicationStateChange) {
        if (const std::optional<quint32> modifiers = CurrentModifiers()) Announce(*modifiers);
    }
    return false;
}

void LockKeys::Announce(quint32 modifiers) {
    emit Changed(modifiers & kCapsLock, modifiers & kNumLock);
}

}  // namespace platform
