#pragma once
// A "general" section holding one switch bound to one boolean of the settings record; the switch
// writes the record at once through the editor.
#include "settings/Settings.h"
#include <QGroupBox>

class QCheckBox;

namespace quarlo {

class SettingsEditor;

class SwitchSectionView : public QGroupBox {
    Q_OBJECT
public:
    QCheckBox *toggle() const { return m_switch; }

protected:
    SwitchSectionView(SettingsEditor &editor, bool Settings::*field, const QString &symbol,
                      const char *titleKey, QWidget *parent);

private:
    QCheckBox *m_switch = nullptr;
};

} // namespace quarlo
