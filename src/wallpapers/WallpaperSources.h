#pragma once
// Where wallpaper discovery looks: the folders walked in order with their size floors, the home
// folder, and the provider of the desktop's current pictures. Injectable so tests scan a fake tree.
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

namespace quarlo {

struct WallpaperFolder {
    QString path;
    qint64 sizeFloor = 0; // pictures must be strictly larger (bytes); videos have no floor

    bool operator==(const WallpaperFolder &) const = default;
};

struct WallpaperSources {
    QString homeFolder;
    QList<WallpaperFolder> folders;
    // Asked once per scan on the scanning thread; file URLs (missing files are dropped later).
    std::function<QList<QUrl>()> currentPictures;

    // The Linux folder table under `home`, with the desktop's own current-picture settings.
    static WallpaperSources forHome(const QString &home);
    // The user's real folders: home, $XDG_DATA_HOME and the desktop's pictures folder.
    static WallpaperSources forThisDesktop();
};

// 50,000 bytes for a folder whose path contains the home folder's path, else 100,000.
qint64 sizeFloorFor(const QString &folder, const QString &home);
// DATA/backgrounds, DATA/wallpapers, PICTURES, /usr/share/backgrounds, /usr/share/wallpapers,
// /usr/local/share/backgrounds, in that order, each with its floor. DATA is `dataHome`
// ($XDG_DATA_HOME; ~/.local/share when empty), PICTURES `pictures` (the desktop's pictures
// folder, e.g. ~/Bilder; ~/Pictures when empty). Its Screenshots folder, where the editor saves,
// is left out by the skip list.
QList<WallpaperFolder> linuxWallpaperFolders(const QString &home, const QString &dataHome = QString(),
                                             const QString &pictures = QString());

} // namespace quarlo
