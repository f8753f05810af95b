#include "preferences/HotKeyView.h"

#include "preferences/KeyView.h"
#include "shortcuts/HotkeyDisplay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quarlo {

HotKeyView::HotKeyView(QWidget *parent)
    : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(6);
    row->addStretch(1);
    m_blank = new QWidget;
    m_blank->setFixedSize(KeyView::side, KeyView::side);
    row->addWidget(m_blank);
    for (KeyView *&cap : m_caps) {
        cap = new KeyView(QString());
        row->addWidget(cap);
    }
    row->addStretch(1);
    rebuild();
}

void HotKeyView::setConfiguration(const HotkeyConfiguration &configuration) {
    m_configuration = configuration;
    rebuild();
}

void HotKeyView::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    rebuild();
}

bool HotKeyView::showsPrompt() const {
    return m_active && isEmptyHotkey();
}

void HotKeyView::rebuild() {
    // A running recording shows the modifiers held so far; its key code means nothing yet.
    m_capTexts = m_active ? displayModifierKeys(m_configuration.modifiers) : displayKeys(m_configuration);
    m_blank->setVisible(isEmptyHotkey());
    for (std::size_t i = 0; i < m_caps.size(); ++i) {
        const bool used = i < std::size_t(m_capTexts.size());
        m_caps[i]->setText(used ? m_capTexts[qsizetype(i)] : QString());
        m_caps[i]->setVisible(used);
    }
    setAccessibleName(m_capTexts.join(QLatin1Char(' ')));
    update();
}

bool HotKeyView::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::KeyboardLayoutChange)
        rebuild();
    return QWidget::event(event);
}

void HotKeyView::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT clicked();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void HotKeyView::paintEvent(QPaintEvent *) {
    // The layout is asked again at every repaint, so a layout switch shows at the next one.
    const QStringList texts =
        m_active ? displayModifierKeys(m_configuration.modifiers) : displayKeys(m_configuration);
    if (texts != m_capTexts)
        rebuild();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -5);
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    const QPalette &pal = palette();
    QColor accent = pal.color(QPalette::Highlight);

    if (m_active) {
        QColor glow = accent;
        glow.setAlphaF(0.2);
        QPainterPath shadow;
        shadow.addRoundedRect(box.translated(0, 4), 12, 12);
        painter.fillPath(shadow, glow);
    }
    QColor material = pal.color(QPalette::Base);
    material.setAlphaF(0.6);
    painter.fillPath(shape, material);
    if (m_active) {
        QColor tint = accent;
        tint.setAlphaF(0.2);
        painter.fillPath(shape, tint);
    }
    QColor stroke = m_active ? accent : pal.color(QPalette::Mid);
    stroke.setAlphaF(m_active ? 0.5 : 0.4);
    painter.setPen(QPen(stroke, 1));
    painter.drawPath(shape);

    if (showsPrompt()) {
        painter.setPen(pal.color(QPalette::PlaceholderText));
        //% "Enter a key combination"
        painter.drawText(box, Qt::AlignCenter, qtTrId("Enter a key combination"));
    }
}

} // namespace quarlo
