#include "wallpapers/WallpaperSources.h"

#include "wallpapers/DesktopPictures.h"

#include <QDir>

qint64 sizeFloorFor(const QString &folder, const QString &home) {
    return !home.isEmpty() && folder.contains(home) ? 50'000 : 100'000;
}

QList<WallpaperFolder> linuxWallpaperFolders(const QString &home) {
    const QStringList paths{home + QStringLiteral("/.local/share/backgrounds"),
                            home + QStringLiteral("/.local/share/wallpapers"),
                            home + QStringLiteral("/Pictures"),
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
    return forHome(QDir::homePath());
}
