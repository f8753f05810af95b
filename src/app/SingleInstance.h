#pragma once
// One Quarlo per user and display. The first process takes a lock file and listens on a local
// socket next to it, in $XDG_RUNTIME_DIR (private to the user), or in a private folder under the
// temporary directory when that is unset. A later process finds the lock taken and hands its one
// action to the first through the socket, then exits. The lock is an flock, which ends with its
// holder, so a crashed instance leaves nothing that blocks the next one.
#include "app/CommandLine.h"
#include "app/EditMessage.h"

#include <QObject>
#include <functional>

class QLocalServer;

namespace quarlo {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `directory` empty: the default (see above). `key` tells sessions apart (the display name).
    explicit SingleInstance(const QString &directory = {}, const QString &key = defaultKey(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock: true when this process is now the running instance, false when another
    // process already is (or the folder is unusable). Needs no application object.
    bool claim();
    // Starts taking actions from later processes (needs the application object).
    void listen();
    // Passes `action` to the running instance; true once it confirmed.
    bool send(InstanceAction action, int timeoutMs = 3000) const;
    // Passes one line (an action, or an EditMessage) and returns true when the instance answered
    // that it did what the line asks.
    bool sendLine(const QByteArray &line, int timeoutMs = 3000) const;

    // Opens the editor for an EditMessage from a later process; true when the picture was read.
    std::function<bool(const EditMessage &)> editHandler;

    // False when no private folder could be found; the program then refuses to start.
    bool usable() const { return !m_basePath.isEmpty(); }
    QString socketPath() const { return m_basePath + QStringLiteral(".socket"); }
    // The private folder of the lock and the socket (empty when not usable).
    QString directory() const;

    // $XDG_RUNTIME_DIR, else fallbackDirectory() when it is a folder of this user that only this
    // user can enter (mode 0700); empty otherwise: a folder another user made there could hold
    // a lock or a socket of theirs.
    static QString defaultDirectory();
    static QString fallbackDirectory();
    static QString defaultKey();
    // The key for one display name ("wayland-0", ":1"), made safe for a file name and at most
    // maxKeyLength characters long; distinct names give distinct keys.
    static QString keyForDisplay(QString display);
    static constexpr qsizetype maxKeyLength = 40;

Q_SIGNALS:
    void actionRequested(InstanceAction action);
    void delayedCaptureRequested(InstanceAction action, int delaySeconds);

private:
    void serve();

    QString m_basePath;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};

} // namespace quarlo
