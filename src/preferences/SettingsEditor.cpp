#include "preferences/SettingsEditor.h"

#include "settings/SettingsStore.h"

namespace quarlo {

SettingsEditor::SettingsEditor(SettingsStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {
    connect(&m_store, &SettingsStore::settingsChanged, this, [this] {
        if (!m_applying)
            Q_EMIT changed();
    });
}

const Settings &SettingsEditor::settings() const {
    return m_store.settings();
}

void SettingsEditor::apply(const Settings &next) {
    if (next == settings())
        return;
    m_applying = true;
    const bool saved = m_store.save(next);
    m_applying = false;
    if (saved != m_lastSaveSucceeded) {
        m_lastSaveSucceeded = saved;
        Q_EMIT saveStateChanged(saved);
    }
    Q_EMIT changed();
}

} // namespace quarlo
