#include "wallpapers/WallpaperScan.h"

#include "wallpapers/BackgroundImageLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace quarlo {

namespace WallpaperScan {

namespace {

// Guards against absurd trees; real wallpaper folders are a few levels and a few thousand files.
constexpr int maxDepth = 24;
constexpr int maxEntries = 200'000;

bool hasSkipSubstring(const QString &path) {
    return std::any_of(skipSubstrings().begin(), skipSubstrings().end(),
                       [&](const QString &s) { return path.contains(s, Qt::CaseSensitive); });
}

bool isListedExtension(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return pictureExtensions().contains(suffix) || isVideoPath(path);
}

struct Walk {
    const QSet<QString> &currentPaths;
    QList<WallpaperCandidate> &out;
    int entries = 0;

    void visit(const QString &dirPath, qint64 floor, int depth) {
        const QDir dir(dirPath);
        const QFileInfoList infos = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &info : infos) {
            if (++entries > maxEntries)
                return;
            const QString path = info.filePath();
            if (info.isDir()) {
                // A link to a folder could loop or leave the folder; it is never followed.
                if (!info.isSymLink() && depth < maxDepth)
                    visit(path, floor, depth + 1);
                continue;
            }
            if (hasSkipSubstring(path) || !isListedExtension(path) || currentPaths.contains(path))
                continue;
            if (!info.isFile())
                continue;
            const qint64 size = info.size();
            const bool video = isVideoPath(path);
            if (video || size > floor)
                out.append({QUrl::fromLocalFile(path), size, video});
        }
    }
};

std::optional<QImage> loadFull(const WallpaperCandidate &candidate) {
    const QString path = candidate.url.toLocalFile();
    return candidate.isVideo ? videoFrame(path, QSize()) : loadImageFile(path);
}

} // namespace

const QStringList &skipSubstrings() {
    static const QStringList list{QStringLiteral("/.thumbnails/"),  QStringLiteral("Thumbnail"),
                                  QStringLiteral("/Solid Colors/"), QStringLiteral("@2x"),
                                  QStringLiteral("Portrait"),       QStringLiteral(".DS_Store"),
                                  QStringLiteral("Photo Booth"),    QStringLiteral("Screenshots")};
    return list;
}

const QStringList &pictureExtensions() {
    static const QStringList list{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                  QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("tiff"),
                                  QStringLiteral("webp")};
    return list;
}

QList<WallpaperCandidate> collectCandidates(const QList<QUrl> &currentPictures,
                                            const QList<WallpaperFolder> &folders) {
    QList<WallpaperCandidate> out;
    QSet<QString> currentPaths;
    for (const QUrl &url : currentPictures) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile())
            continue;
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        currentPaths.insert(path);
        out.append({QUrl::fromLocalFile(path), info.size(), isVideoPath(path)});
    }
    Walk walk{currentPaths, out};
    for (const WallpaperFolder &folder : folders) {
        if (QFileInfo(folder.path).isDir())
            walk.visit(QDir::cleanPath(folder.path), folder.sizeFloor, 0);
    }
    return out;
}

QList<WallpaperCandidate> orderCandidates(const QList<WallpaperCandidate> &candidates) {
    QList<WallpaperCandidate> unique;
    QSet<QString> names;
    for (const WallpaperCandidate &candidate : candidates) {
        const QString name = candidate.url.fileName();
        if (names.contains(name))
            continue;
        names.insert(name);
        unique.append(candidate);
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [](const WallpaperCandidate &a, const WallpaperCandidate &b) {
                         if (a.isVideo != b.isVideo)
                             return a.isVideo;
                         return a.fileSize > b.fileSize;
                     });
    return unique;
}

QList<WallpaperItem> loadThumbnails(const QList<WallpaperCandidate> &candidates, int threads) {
    std::vector<std::optional<WallpaperItem>> slots(candidates.size());
    std::atomic<qsizetype> next{0};
    auto worker = [&] {
        for (qsizetype i = next.fetch_add(1); i < candidates.size(); i = next.fetch_add(1)) {
            const std::optional<QImage> full = loadFull(candidates[i]);
            if (!full)
                continue;
            const std::optional<QImage> thumbnail = resizedToFit(*full, QSize(400, 300));
            slots[size_t(i)] = WallpaperItem{candidates[i].url, thumbnail ? *thumbnail : *full};
        }
    };
    std::vector<std::thread> pool;
    const qsizetype helpers = std::min<qsizetype>(std::max(1, threads), candidates.size()) - 1;
    for (qsizetype t = 0; t < helpers; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &thread : pool)
        thread.join();

    QList<WallpaperItem> items;
    for (auto &slot : slots) {
        if (slot)
            items.append(std::move(*slot));
    }
    return items;
}

QList<WallpaperItem> scan(const WallpaperSources &sources) {
    const QList<QUrl> current = sources.currentPictures ? sources.currentPictures() : QList<QUrl>{};
    return loadThumbnails(orderCandidates(collectCandidates(current, sources.folders)));
}

} // namespace WallpaperScan

} // namespace quarlo
