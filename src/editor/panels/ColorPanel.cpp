#include "editor/panels/ColorPanel.h"

#include "editor/EditorPalette.h"

#include <QColorDialog>
#include <QWindow>

namespace quarlo {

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
        // Its own window, so it would otherwise take the light application palette.
        m_dialog->setPalette(EditorPalette::dark());
        EditorPalette::applyToWindowsOpenedBy(m_dialog);
        //% "Color"
        m_dialog->setWindowTitle(qtTrId("color"));
        connect(m_dialog, &QColorDialog::currentColorChanged, this, &ColorPanel::colorChanged);
        connect(m_dialog, &QDialog::finished, this, &ColorPanel::dropRegistration);
    }
    return m_dialog;
}

void ColorPanel::open(const RgbaColor &initial, bool showsOpacity, QObject *context,
                      std::function<void(const RgbaColor &)> onChange) {
    QColorDialog *panel = dialog();
    dropRegistration();
    panel->setOption(QColorDialog::ShowAlphaChannel, showsOpacity);
    panel->setCurrentColor(initial.toQColor());
    m_context = context;
    m_onChange = std::move(onChange);
    // Kept above the editor it serves (a transient window), so a click in the editor does not
    // bury it while it is still bound to the colour.
    // The context is the editor state or a widget of the editor; its nearest widget names the window.
    QObject *owner = context;
    while (owner && !owner->isWidgetType())
        owner = owner->parent();
    if (auto *widget = static_cast<QWidget *>(owner)) {
        QWidget *editor = widget->window();
        panel->winId(); // the native windows exist from here on
        editor->winId();
        QWindow *own = panel->windowHandle();
        QWindow *above = editor->windowHandle();
        if (own && above && own->transientParent() != above) {
            const bool shown = panel->isVisible();
            if (shown)
                panel->hide(); // the window manager reads the relation when the window maps
            own->setTransientParent(above);
        }
    }
    panel->show();
    panel->raise();
    panel->activateWindow();
}

void ColorPanel::colorChanged() {
    if (!m_onChange || m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this, generation = m_generation] { deliver(generation); }, Qt::QueuedConnection);
}

void ColorPanel::deliver(quint64 generation) {
    m_pending = false;
    // A report scheduled before the registration changed belongs to nobody.
    if (generation != m_generation || !m_onChange || !m_context || !m_dialog)
        return;
    m_onChange(RgbaColor::fromQColor(m_dialog->currentColor()));
}

void ColorPanel::dropRegistration() {
    ++m_generation;
    m_pending = false;
    m_onChange = nullptr;
    m_context.clear();
}

} // namespace quarlo
