#pragma once
// Whether the program's windows (editor, settings) appear in the taskbar and window switcher.
// When hidden, every top-level window is marked to skip the taskbar and pager
// (_NET_WM_STATE_SKIP_TASKBAR / _SKIP_PAGER) through the window manager, as each window is shown
// and for the windows already shown when the choice changes. Popups, tool windows and windows that
// bypass the window manager are left alone. Does nothing off X11. The application object owns
// the one that follows its setting.
#include <QObject>

class QWidget;

namespace quarlo {

class TaskbarVisibility : public QObject {
    Q_OBJECT
public:
    explicit TaskbarVisibility(QObject *parent = nullptr);

    bool windowsShown() const { return m_shown; }
    void setWindowsShown(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(QWidget *window) const;

    bool m_shown = true;
    bool m_installed = false;
};

} // namespace quarlo
