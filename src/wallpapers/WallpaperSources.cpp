#include "wallpapers/WallpaperSources.h"

#include "wallpapers/DesktopPictures.h"

#include <QDir>
#include <QStandardPaths>

namespace quarlo {

qint64 sizeFloorFor(const QString &folder, const QString &home) {
    return !home.isEmpty() && folder.contains(home) ? 50'000 : 100'000;
}

QList<WallpaperFolder> linuxWallpaperFolders(const QString &home, const QString &dataHome,
                                             const QString &pictures) {
    const QString data = dataHome.isEmpty() ? home + QStringLiteral("/.local/share") : dataHome;
    const QStringList paths{data + QStringLiteral("/backgrounds"),
                            data + QStringLiteral("/wallpapers"),
                            pictures.isEmpty() ? home + QStringLiteral("/Pictures") : pictures,
                            QStringLiteral("/usr/share/backgrounds"),
                            QStringLiteral("/usr/share/wallpapers"),
                            QStringLiteral("/usr/local/share/backgrounds")};
    QList<WallpaperFolder> folders;
    for (const QString &path : paths)
        folders.append({path, sizeFloorFor(path, home)});
    return folders;
}

WallpaperSources WallpaperSources::forHome(const QString &home) {
    return {home, linuxWallpaperFolders(home), [home] { return DesktopPictures::current(home); }};
}

WallpaperSources WallpaperSources::forThisDesktop() {
    const QString home = QDir::homePath();
    // $XDG_DATA_HOME and the pictures folder the desktop names (user-dirs.dirs), as Qt reads them.
    WallpaperSources sources = forHome(home);
    sources.folders =
        linuxWallpaperFolders(home, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return sources;
}

} // namespace quarlo
