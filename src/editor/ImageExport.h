#pragma once
// Writing the rendered picture for the Share menu. "Save As…" writes PNG, JPEG or WebP, chosen by
// the file name's suffix, atomically (a failed write leaves any previous file untouched).
// "Open With…" writes a PNG into a private folder of this run (mode 0700, removed at exit) and
// hands it to the desktop's default image application.
#include <QImage>
#include <QString>

namespace quarlo {

namespace ImageExport {

// The save dialog's filters, PNG first (the default).
QString saveFilters();
// `path` with the suffix of `selectedFilter` added when it has none of the offered suffixes.
QString pathWithSuffix(const QString &path, const QString &selectedFilter);
// "png", "jpeg" or "webp" for a path, by suffix (case-insensitive); "png" for anything else.
QString formatForPath(const QString &path);

// Encodes `image` in the format of `path` and replaces the file in one step. JPEG has no alpha:
// transparent parts are laid on white rather than turning black. False on any failure.
bool writeImageFile(const QImage &image, const QString &path);
// A new PNG file named `baseName`.png in this run's private folder (" (2)" and on added only when
// that name is taken); empty on failure.
QString writeTemporaryPng(const QImage &image, const QString &baseName);

} // namespace ImageExport

} // namespace quarlo
