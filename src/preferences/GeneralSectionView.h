#pragma once
// The switch "copy to clipboard" (stored as copyToClipboard) under the same "general" header, and
// below it "Start Quarlo at login", which is the autostart entry itself (AutostartEntry): checked
// while the entry is on, writing or removing it when flipped, never stored in the settings.
#include "preferences/SwitchSectionView.h"
#include "settings/AutostartEntry.h"

namespace quarlo {

class GeneralSectionView : public SwitchSectionView {
    Q_OBJECT
public:
    explicit GeneralSectionView(SettingsEditor &editor, QWidget *parent = nullptr);

    QCheckBox *loginSwitch() const { return m_login; }

private:
    AutostartEntry m_entry;
    QCheckBox *m_login = nullptr;
};

} // namespace quarlo
