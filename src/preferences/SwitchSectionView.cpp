#include "preferences/SwitchSectionView.h"

#include "preferences/FormRows.h"
#include "preferences/SettingsEditor.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quarlo {

SwitchSectionView::SwitchSectionView(SettingsEditor &editor, bool Settings::*field, const QString &symbol,
                                     const char *titleKey, QWidget *parent)
    //% "General"
    : QGroupBox(qtTrId("general"), parent) {
    setObjectName(QString::fromUtf8(titleKey));
    m_switch = new QCheckBox(qtTrId(titleKey));
    m_switch->setObjectName(QString::fromUtf8(titleKey));
    m_switch->setChecked(editor.settings().*field);

    auto *title = new QWidget;
    auto *titleLayout = new QVBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(2);
    titleLayout->addWidget(m_switch);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormRows::labeledRow(symbol, title));

    connect(m_switch, &QCheckBox::toggled, this, [&editor, field](bool on) { editor.set(field, on); });
    // A save that failed puts the stored value back in the editor; the switch follows.
    connect(&editor, &SettingsEditor::changed, this, [this, &editor, field] {
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(editor.settings().*field);
    });
}

} // namespace quarlo
