#include "preferences/GeneralSectionView.h"

#include "preferences/FormRows.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quarlo {

GeneralSectionView::GeneralSectionView(SettingsEditor &editor, QWidget *parent)
    : SwitchSectionView(editor, &Settings::copyToClipboard, QStringLiteral("doc.on.clipboard"),
                        //% "Copy captures to the clipboard"
                        QT_TRID_NOOP("copy to clipboard"), parent) {
    //% "Start Quarlo at login"
    m_login = new QCheckBox(qtTrId("start at login"));
    m_login->setObjectName(QStringLiteral("start at login"));
    m_login->setChecked(m_entry.isEnabled());
    layout()->addWidget(FormRows::labeledRow(QStringLiteral("power"), m_login));

    connect(m_login, &QCheckBox::toggled, this, [this](bool on) {
        m_entry.setEnabled(on);
        // A folder that cannot be written keeps the switch showing what is really there.
        const QSignalBlocker blocker(m_login);
        m_login->setChecked(m_entry.isEnabled());
    });
}

} // namespace quarlo
