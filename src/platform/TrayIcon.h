#pragma once
// The program's icon in the system tray (StatusNotifierItem where the desktop runs a watcher,
// XEmbed otherwise). A click on the icon opens its menu, as does the context click. The icon is
// drawn light on dark panels and dark on light ones, following the application palette. With no
// tray host the program runs on without an icon and says so once on stderr; the icon docks by
// itself when a tray appears later.
#include <QObject>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The menu stays owned by the caller and must outlive the icon.
    explicit TrayIcon(QMenu *menu, QObject *parent = nullptr);
    ~TrayIcon() override;

    void show();

    // The resource path of the icon variant that reads well on a panel of `panelLightness`
    // (0 = black ... 255 = white).
    static QString iconPathFor(int panelLightness);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateIcon();

    QPointer<QMenu> m_menu;
    QSystemTrayIcon *m_icon;
};
