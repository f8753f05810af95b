#include "app/SingleInstance.h"

#include <QFileInfo>

#include "core/AppId.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarlo {

namespace {

constexpr qsizetype maxMessage = 64;

// A folder only this user can enter, or empty when it cannot be had safely.
QString privateFolder(const QString &path) {
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid() || (st.st_mode & 0077) != 0)
        return {};
    return path;
}

} // namespace

SingleInstance::SingleInstance(const QString &directory, const QString &key, QObject *parent)
    : QObject(parent) {
    const QString folder = directory.isEmpty() ? defaultDirectory() : directory;
    if (!folder.isEmpty())
        m_basePath = folder + QLatin1Char('/') + appId() + QLatin1Char('-') + key;
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::directory() const {
    return m_basePath.isEmpty() ? QString() : QFileInfo(m_basePath).absolutePath();
}

QString SingleInstance::defaultDirectory() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime;
    return privateFolder(fallbackDirectory());
}

QString SingleInstance::fallbackDirectory() {
    return QDir::tempPath() + QStringLiteral("/quarlo-") + QString::number(::getuid());
}

QString SingleInstance::defaultKey() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return keyForDisplay(display);
}

QString SingleInstance::keyForDisplay(QString display) {
    // A socket path has room for about 107 bytes, folder included, and a display may be an
    // absolute path: a long name keeps its last part, cut short, and a digest of the whole.
    if (display.size() > maxKeyLength) {
        const QByteArray digest =
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
        display = display.section(QLatin1Char('/'), -1).left(maxKeyLength - 17) + QLatin1Char('-') +
                  QString::fromLatin1(digest);
    }
    // The name becomes part of a file name: keep it to harmless characters.
    for (QChar &c : display) {
        const char16_t u = c.unicode();
        const bool harmless = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                              u == '_' || u == '.' || u == '-';
        if (!harmless)
            c = QLatin1Char('_');
    }
    return display.isEmpty() ? QStringLiteral("default") : display;
}

bool SingleInstance::claim() {
    if (m_basePath.isEmpty())
        return false;
    if (m_lockFd >= 0)
        return true;
    // The kernel drops an flock when its holder exits, also by a crash: a lock file nobody holds
    // is free, whatever it contains.
    const int fd = ::open(QFile::encodeName(m_basePath + QStringLiteral(".lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

void SingleInstance::listen() {
    if (m_lockFd < 0 || m_server)
        return;
    // Holding the lock, any socket left here belongs to a dead instance.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Failing to listen leaves us the only instance, just one that cannot be reached.
    if (m_server->listen(socketPath()))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::serve);
}

void SingleInstance::serve() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maxEditMessage)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maxEditMessage + 1);
            if (const auto edit = decodeEditMessage(line)) {
                const bool opened = editHandler && editHandler(*edit);
                socket->write(opened ? "ok\n" : "error\n");
                socket->disconnectFromServer();
                return;
            }
            if (const auto delayed = decodeDelayedCapture(line)) {
                socket->write("ok\n");
                socket->disconnectFromServer();
                Q_EMIT delayedCaptureRequested(delayed->action, delayed->delay);
                return;
            }
            const auto action = line.size() <= maxMessage + 1 ? decodeInstanceMessage(line) : std::nullopt;
            socket->write(action ? "ok\n" : "error\n");
            socket->disconnectFromServer();
            if (action)
                Q_EMIT actionRequested(*action);
        });
    }
}

bool SingleInstance::send(InstanceAction action, int timeoutMs) const {
    return sendLine(encodeInstanceMessage(action), timeoutMs);
}

bool SingleInstance::sendLine(const QByteArray &line, int timeoutMs) const {
    if (m_basePath.isEmpty())
        return false;
    QLocalSocket socket;
    // The running instance takes its lock a moment before it listens: retry until the deadline.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(line);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine(maxMessage) == "ok\n";
}

} // namespace quarlo
