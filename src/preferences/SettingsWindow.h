#pragma once
// The "Preferences" window: a sidebar ("Settings", "About") and the settings form. Built afresh
// from the stored record each time it is created; every change is saved at once.
#include <QWidget>

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);
};
