#pragma once
// Where the editor's file dialogs start: the user's pictures folder when there is one, else the
// home folder. A tray app's working directory is wherever the session happened to start it.
#include <QString>

QString picturesFolder();
