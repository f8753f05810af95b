#pragma once
// The shortcut box: a row of key caps (one per displayKeys entry) in a rounded box that lights
// up in the accent colour while active. An empty shortcut shows one blank cap, and while active
// the prompt "Enter a key combination" behind it. A press anywhere in the box emits clicked().
// The caps are rebuilt on every change and whenever the window is activated, so a keyboard
// layout switch shows without anything cached.
#include "settings/HotkeyConfiguration.h"
#include <QStringList>
#include <QWidget>
#include <array>

namespace quarlo {

class KeyView;

class HotKeyView : public QWidget {
    Q_OBJECT
public:
    explicit HotKeyView(QWidget *parent = nullptr);

    void setConfiguration(const HotkeyConfiguration &configuration);
    HotkeyConfiguration configuration() const { return m_configuration; }
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // The texts of the caps shown now (empty for the blank placeholder).
    QStringList capTexts() const { return m_capTexts; }
    bool showsPrompt() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void rebuild();
    bool isEmptyHotkey() const { return m_configuration.keyCode == 0 && m_configuration.modifiers == 0; }

    HotkeyConfiguration m_configuration;
    bool m_active = false;
    QStringList m_capTexts;
    // Four modifier caps and the key at most; the caps are reused, never rebuilt, so a change
    // arriving while the widget tree is being hidden touches no child list.
    std::array<KeyView *, 5> m_caps{};
    QWidget *m_blank = nullptr;
};

} // namespace quarlo
