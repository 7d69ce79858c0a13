#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>

#include "platform/path.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// The path of a socket must be short, so it cannot lie in the settings directory itself.
QString SocketPath() {
    constexpr int kDigits = 16;
    const QByteArray settings = QDir(FromUtf8(SettingsDirectory())).canonicalPath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(settings, QCryptographicHash::Sha256);
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return runtime.filePath("marrowfen-" + digest.toHex().left(kDigits));
}

// The first program may have taken the lock a moment ago, and not be listening yet.
void Knock() {
    constexpr int kAttempts = 20;
    constexpr int kPauseMs = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(kPauseMs)) return;
        QThread::msleep(kPauseMs);
    }
}

}  // namespace

// The lock decides, because it ends with its process while a socket file outlives a crash. Where
// no lock can be had, the program runs: the database's own lock still protects the data.
bool SingleInstance::Claim() {
    if (!MakeDirectories(SettingsDirectory())) return true;
    lock_ = File::Open(JoinPath(SettingsDirectory(), "instance.lock"), File::Mode::Create);
    if (!lock_.IsOpen()) return true;
    if (!lock_.Lock() && LastError() == EWOULDBLOCK) {
        Knock();
        return false;
    }

    connect(&server_, &QLocalServer::newConnection, this, [this] {
        delete server_.nextPendingConnection();
        emit StartedAgain();
    });
    QLocalServer::removeServer(SocketPath());
    server_.listen(SocketPath());
    return true;
}

}  // namespace platform
