#pragma once
// Where wallpaper discovery looks: the folders walked in order with their size floors, the home
// folder, and the provider of the desktop's current pictures. Injectable so tests scan a fake tree.
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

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
    // forHome of the user's real home folder.
    static WallpaperSources forThisDesktop();
};

// 50,000 bytes for a folder whose path contains the home folder's path, else 100,000.
qint64 sizeFloorFor(const QString &folder, const QString &home);
// ~/.local/share/backgrounds, ~/.local/share/wallpapers, ~/Pictures, /usr/share/backgrounds,
// /usr/share/wallpapers, /usr/local/share/backgrounds, in that order, each with its floor.
QList<WallpaperFolder> linuxWallpaperFolders(const QString &home);
