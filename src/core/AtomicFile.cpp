#include "core/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quarlo {

namespace AtomicFile {

namespace {

mode_t modeFor(QFileDevice::Permissions p) {
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &[permission, bit] : bits)
        if (p.testFlag(permission))
            mode |= bit;
    return mode;
}

struct Fd {
    int fd = -1;
    explicit Fd(int f)
        : fd(f) {}
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
};

// Where the new content goes: the final target of any link at `path`, with the owner and mode
// to give it.
struct Target {
    QString path;
    bool keepOwner = false; // a link's target: the replacement keeps its owner
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
};

std::optional<Target> resolve(const QString &path, mode_t newMode) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(encoded.constData(), &link) != 0)
        return errno == ENOENT ? std::optional<Target>(Target{path, false, 0, 0, newMode}) : std::nullopt;
    if (S_ISREG(link.st_mode))
        return Target{path, false, 0, 0, newMode};
    if (!S_ISLNK(link.st_mode))
        return std::nullopt; // a pipe, device or folder is not ours to replace
    // A link: follow it to the end; it must lead to a regular file.
    const QString real = QFileInfo(path).canonicalFilePath();
    struct stat st {};
    if (real.isEmpty() || ::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Target{real, true, st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
}

// Removes named temporaries of `fileName` in `dir` whose writing process is gone.
void removeStaleTemporaries(const QString &dir, const QString &fileName) {
    const QString prefix = temporaryPrefix(fileName);
    const QStringList found =
        QDir(dir).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : found) {
        // prefix, then "<pid>-<random>"
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || rest.count(QLatin1Char('-')) != 1)
            continue;
        if (pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // its writer may still be at work
        ::unlink(QFile::encodeName(dir + QLatin1Char('/') + name).constData());
    }
}

QString temporaryName(const QString &fileName) {
    return temporaryPrefix(fileName) + QString::number(::getpid()) + QLatin1Char('-') +
           QString::number(QRandomGenerator::global()->generate64(), 36);
}

bool syncDirectory(const QByteArray &dir) {
    const Fd d(::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return d.fd >= 0 && ::fsync(d.fd) == 0;
}

} // namespace

QString temporaryPrefix(const QString &fileName) {
    return QLatin1Char('.') + fileName + QStringLiteral(".tmp-");
}

bool write(const QString &path, const std::function<bool(QIODevice &)> &writer,
           QFileDevice::Permissions permissions) {
    const std::optional<Target> target = resolve(path, modeFor(permissions));
    if (!target)
        return false;
    const QFileInfo info(target->path);
    const QString dir = info.absolutePath();
    const QString fileName = info.fileName();
    const QByteArray encodedDir = QFile::encodeName(dir);
    const QByteArray encodedTarget = QFile::encodeName(info.absoluteFilePath());
    removeStaleTemporaries(dir, fileName);

    // An unnamed file first: until it is linked in, a kill leaves nothing behind. Linking it
    // needs its /proc name (linking by descriptor alone needs a privilege).
    static const bool haveProc = ::access("/proc/self/fd", X_OK) == 0;
    int fd = haveProc ? ::open(encodedDir.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    const bool unnamed = fd >= 0;
    QByteArray temporary = QFile::encodeName(dir + QLatin1Char('/') + temporaryName(fileName));
    if (!unnamed)
        fd = ::open(temporary.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const Fd file(fd);
    bool named = !unnamed;
    auto abandon = [&] {
        if (named)
            ::unlink(temporary.constData());
        return false;
    };

    if (target->keepOwner) {
        struct stat mine {};
        if (::fstat(fd, &mine) != 0)
            return abandon();
        if ((mine.st_uid != target->uid || mine.st_gid != target->gid) &&
            ::fchown(fd, target->uid, target->gid) != 0)
            return abandon(); // the replacement could not keep the owner
    }
    if (::fchmod(fd, target->mode) != 0)
        return abandon();
    {
        QFile device;
        if (!device.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return abandon();
        if (!writer(device) || !device.flush() || device.error() != QFileDevice::NoError)
            return abandon();
    }
    if (::fsync(fd) != 0)
        return abandon();
    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        named = true;
    }
    if (::rename(temporary.constData(), encodedTarget.constData()) != 0)
        return abandon();
    syncDirectory(encodedDir);
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions) {
    return write(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, permissions);
}

} // namespace AtomicFile

} // namespace quarlo
