#include "platform/qt/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstdlib>

#include "platform/path.h"
#include "platform/private_files.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

// The session's runtime folder, where it is the user's own. Otherwise the settings folder, since
// any account could take a name in a shared temporary folder first.
std::string SocketDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && IsOwnDirectory(runtime)) return runtime;
    return SettingsDirectory();
}

// The path of a socket must be short, so the settings folder's path cannot be its name.
QString SocketPath() {
    constexpr int kDigits = 16;
    const QByteArray settings = QDir(FromUtf8(SettingsDirectory())).canonicalPath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(settings, QCryptographicHash::Sha256);
    return QDir(FromUtf8(SocketDirectory())).filePath("marrowfen-" + digest.toHex().left(kDigits));
}

// The first program may have taken the lock a moment ago, and not be listening yet. The system
// accepts a call even for a program that hangs or is stopped, so only its answer tells that it
// heard: it answers from its event loop, which long work pumps at least at every refresh of its
// progress, well within the wait. A program that has not answered by then is not going to come
// to the front for this start, and the user should hear so rather than wait on nothing.
bool Knock() {
    constexpr int kAttempts = 20;
    constexpr int kPauseMs = 50;
    constexpr int kAnswerMs = 5000;
    if (!IsOwnDirectory(SocketDirectory())) return false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(kPauseMs)) {
            return socket.waitForReadyRead(kAnswerMs) && socket.read(1).size() == 1;
        }
        QThread::msleep(kPauseMs);
    }
    return false;
}

// One byte tells the caller that this program heard it. The call closes once the byte is out,
// or at once where the caller has already given up.
void Answer(QLocalSocket& call) {
    QObject::connect(&call, &QLocalSocket::disconnected, &call, &QObject::deleteLater);
    call.write("!", 1);
    call.disconnectFromServer();
    if (call.state() == QLocalSocket::UnconnectedState) call.deleteLater();
}

}  // namespace

// The lock decides, because it ends with its process while a socket file outlives a crash. Where
// no lock can be had, the program runs: the database's own lock still protects the data. A
// settings folder that exists keeps its mode, which its user may have chosen; the lock in it is
// theirs alone either way.
SingleInstance::Outcome SingleInstance::Claim() {
    if (!MakePrivateDirectory(SettingsDirectory())) return Outcome::First;
    lock_ = OpenLockFile(JoinPath(SettingsDirectory(), "instance.lock"));
    if (!lock_.IsOpen()) return Outcome::First;
    if (!lock_.Lock() && LastError() == EWOULDBLOCK) {
        return Knock() ? Outcome::Told : Outcome::Unanswered;
    }
    if (!IsOwnDirectory(SocketDirectory())) return Outcome::First;

    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* call = server_.nextPendingConnection()) {
            Answer(*call);
            emit StartedAgain();
        }
    });
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(SocketPath());
    server_.listen(SocketPath());
    return Outcome::First;
}

}  // namespace platform
