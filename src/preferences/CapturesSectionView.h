#pragma once
// Section "Captures" of the settings form: the preferences kept in Preferences.json — copy
// captures composed with the style marked for new captures, save every capture to the pictures
// folder's Screenshots, and the delay before a capture. Each change is saved at once.
//
// Object names: "copy with style", "save to screenshots", "capture delay" (a combo box of
// 0, 3, 5, 10 s).
#include <QGroupBox>

class QCheckBox;
class QComboBox;

namespace quarlo {

class SettingsStore;

class CapturesSectionView : public QGroupBox {
    Q_OBJECT
public:
    // Shows and saves the preferences of `store` (which outlives the section), following changes
    // made elsewhere (the tray's delay menu, a hand edit).
    explicit CapturesSectionView(SettingsStore &store, QWidget *parent = nullptr);

private:
    void store();
    void showStored();

    SettingsStore &m_store;
    QCheckBox *m_withStyle;
    QCheckBox *m_save;
    QComboBox *m_delay;
};

} // namespace quarlo
