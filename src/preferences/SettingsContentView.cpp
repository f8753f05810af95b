#include "preferences/SettingsContentView.h"

#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "preferences/AppearanceSectionView.h"
#include "preferences/CapturesSectionView.h"
#include "preferences/GeneralSectionView.h"
#include "preferences/HotKeySectionView.h"
#include "preferences/PermissionsSectionView.h"
#include "preferences/SettingsEditor.h"
#include "preferences/SoundSectionView.h"
#include "preferences/TabCaptureHotKeySectionView.h"

#include "settings/SettingsStore.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quarlo {

SettingsContentView::SettingsContentView(SettingsStore &store, PermissionModel &model,
                                         HotkeyAvailability &shortcuts, HotkeyManager &hotkeys,
                                         SoundManager &sounds, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_editor(new SettingsEditor(store, this)) {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *form = new QWidget;
    m_form = new QVBoxLayout(form);
    m_form->setSpacing(16);
    m_saveFailed = new QLabel;
    m_saveFailed->setObjectName(QStringLiteral("saveFailed"));
    m_saveFailed->setWordWrap(true);
    m_saveFailed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QPalette palette = m_saveFailed->palette();
        palette.setColor(QPalette::WindowText, QColor(0xd0, 0x40, 0x30));
        m_saveFailed->setPalette(palette);
    }
    m_saveFailed->hide();
    m_form->addWidget(m_saveFailed);
    m_form->addWidget(new HotKeySectionView(*m_editor, shortcuts, hotkeys));
    m_form->addWidget(new TabCaptureHotKeySectionView(*m_editor, shortcuts, hotkeys));
    m_form->addWidget(new AppearanceSectionView(*m_editor));
    m_form->addWidget(new GeneralSectionView(*m_editor));
    m_form->addWidget(new SoundSectionView(*m_editor, sounds));
    m_form->addWidget(new CapturesSectionView(store));
    m_form->addStretch(1);
    scroll->setWidget(form);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    updatePermissionsSection();
    connect(m_editor, &SettingsEditor::changed, this, &SettingsContentView::updatePermissionsSection);
    connect(m_editor, &SettingsEditor::saveStateChanged, this, [this, &store](bool saved) {
        //% "The settings could not be saved to %1. The values shown are the ones stored."
        m_saveFailed->setText(qtTrId("settings.saveFailed").arg(store.filePath()));
        m_saveFailed->setVisible(!saved);
    });
}

void SettingsContentView::updatePermissionsSection() {
    const bool trusted = m_model.probe().accessibilityTrusted();
    if (trusted && m_permissions) {
        m_permissions->hide();
        m_permissions->deleteLater();
        m_permissions = nullptr;
    } else if (!trusted && !m_permissions) {
        m_permissions = new PermissionsSectionView(m_model);
        m_form->insertWidget(1, m_permissions);
    }
}

} // namespace quarlo
