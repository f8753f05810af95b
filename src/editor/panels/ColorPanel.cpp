#include "editor/panels/ColorPanel.h"

#include "core/Localization.h"

#include <QColorDialog>

ColorPanel::ColorPanel(QObject *parent)
    : QObject(parent) {}

ColorPanel::~ColorPanel() {
    dropRegistration();
    delete m_dialog;
}

QColorDialog *ColorPanel::dialog() {
    if (!m_dialog) {
        m_dialog = new QColorDialog();
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // Our own dialog: the native ones do not report while the user is still picking.
        m_dialog->setOption(QColorDialog::DontUseNativeDialog, true);
        m_dialog->setOption(QColorDialog::NoButtons, true);
        m_dialog->setModal(false);
        m_dialog->setWindowTitle(localized("color"));
        connect(m_dialog, &QDialog::finished, this, [this] { dropRegistration(); });
    }
    return m_dialog;
}

void ColorPanel::open(const RgbaColor &initial, bool showsOpacity, QObject *context,
                      std::function<void(const RgbaColor &)> onChange) {
    QColorDialog *panel = dialog();
    dropRegistration();
    panel->setOption(QColorDialog::ShowAlphaChannel, showsOpacity);
    panel->setCurrentColor(initial.toQColor());
    m_registration = connect(
        panel, &QColorDialog::currentColorChanged, context,
        [onChange = std::move(onChange)](const QColor &color) { onChange(RgbaColor::fromQColor(color)); });
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void ColorPanel::dropRegistration() {
    if (m_registration) {
        disconnect(m_registration);
        m_registration = {};
    }
}
