#pragma once
// Where the editor's file dialogs start, and what they suggest. The pictures folder is the one the
// desktop names (XDG_PICTURES_DIR of user-dirs.dirs, e.g. ~/Bilder), else ~/Pictures; a tray
// app's working directory is wherever the session happened to start it.
#include <QDateTime>
#include <QString>

namespace quarlo {

// The user's pictures folder when there is one, else the home folder.
QString picturesFolder();
// Where Save As starts: "Screenshots" in the pictures folder, as GNOME keeps its screenshots
// (made when missing, so the dialog can open there; the wallpaper scan skips that folder, so
// saved pictures do not turn up as backgrounds); the pictures folder or home if it cannot be made.
QString screenshotsFolder();
// The file name for a capture taken at `when`, without suffix: "Screenshot 2026-12-18 23-10-05"
// (the first word translated).
QString screenshotBaseName(const QDateTime &when);

} // namespace quarlo
