#pragma once
// The program's icon in the system tray (StatusNotifierItem where the desktop runs a watcher,
// XEmbed otherwise). The picture is TrayMark's filled square, readable on light and dark panels
// without knowing which. A click on the icon opens its menu beside the panel, so the menu never
// covers the icon; a click on the icon while the menu is open closes it. The shortcuts the menu
// shows beside its entries work while it is open. With no tray host the
// program runs on without an icon and says so once on stderr; the icon docks by itself when a
// tray appears later.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <optional>

class QMenu;
class QSystemTrayIcon;

namespace quarlo {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The menu stays owned by the caller and must outlive the icon.
    explicit TrayIcon(QMenu *menu, QObject *parent = nullptr);
    ~TrayIcon() override;

    void show();
    // Whether a tray host shows the icon now.
    bool isHosted() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMenu();
    void placeMenu();
    std::optional<QPoint> besidePanel(const QSize &menuSize) const;

    QPointer<QMenu> m_menu;
    QSystemTrayIcon *m_icon;
    // A press on the icon is closing the open menu: when it reaches the icon too, it must not open
    // the menu again.
    bool m_closingPress = false;
};

} // namespace quarlo
