#pragma once
// The section that shows and records the area-capture shortcut ("hotkey"). A click on the
// shortcut box starts a recording (a click during one restarts it); the recorded shortcut goes
// into the window's record and into the store. A line under the box says why a pressed key was
// refused, or that another program holds the shortcut. Hiding or destroying the section ends its
// recording, so no key monitor outlives it. TabCaptureHotKeySectionView is the same for the
// window-capture shortcut.
#include "settings/Settings.h"
#include "shortcuts/HotkeyRules.h"
#include <QGroupBox>
#include <optional>

class QLabel;

namespace quarlo {

class HotKeyView;
class HotkeyManager;
class SettingsEditor;
class HotkeyAvailability;
class HotkeyRecorder;

class HotKeySectionView : public QGroupBox {
    Q_OBJECT
public:
    // `availability` (the application's) tells which shortcuts another program holds; a
    // recording suspends the shortcuts of `hotkeys`, and one box handed it records at a time.
    HotKeySectionView(SettingsEditor &editor, const HotkeyAvailability &availability, HotkeyManager &hotkeys,
                      QWidget *parent = nullptr);
    ~HotKeySectionView() override;

    HotKeyView *hotKeyView() const { return m_hotKeyView; }
    HotkeyRecorder *recorder() const { return m_recorder; }
    QLabel *explanationLabel() const { return m_explanation; }
    // The line under the box (a refused key, a shortcut another program holds); empty when hidden.
    QString statusText() const;

protected:
    struct Variant {
        HotkeyConfiguration Settings::*field;
        const char *titleKey;
        const char *explanationKey;
    };
    HotKeySectionView(const Variant &variant, SettingsEditor &editor, const HotkeyAvailability &availability,
                      HotkeyManager &hotkeys, QWidget *parent);

    void hideEvent(QHideEvent *event) override;

private:
    void updateDisplay();

    SettingsEditor &m_editor;
    const HotkeyAvailability &m_availability;
    HotkeyConfiguration Settings::*m_field;
    HotkeyRecorder *m_recorder = nullptr;
    HotKeyView *m_hotKeyView = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_explanation = nullptr;
    std::optional<HotkeyRefusal> m_refusal;
};

} // namespace quarlo
