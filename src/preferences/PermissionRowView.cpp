#include "preferences/PermissionRowView.h"

#include "platform/SymbolIcon.h"
#include "preferences/FormRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quarlo {

PermissionRowView::PermissionRowView(const QString &symbol, const char *titleKey, QWidget *parent)
    : QFrame(parent) {
    setObjectName(QString::fromUtf8(titleKey));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("quarlo--PermissionRowView { background: palette(base); border-radius: 8px; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(FormRows::symbolLabel(symbol, 16, true));
    auto *title = new QLabel(qtTrId(titleKey));
    QFont font = title->font();
    font.setWeight(QFont::Medium);
    title->setFont(font);
    title->setTextFormat(Qt::PlainText);
    // Wraps rather than widening the form (or being cut) in the longer languages.
    title->setWordWrap(true);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(title, 1);
    m_check = new QLabel;
    m_check->setPixmap(
        symbolIcon(QStringLiteral("checkmark.circle.fill"), QColor(0x34, 0xC7, 0x59)).pixmap(16, 16));
    layout->addWidget(m_check);
    //% "Allow"
    m_allow = new QPushButton(qtTrId("allow"));
    m_allow->setObjectName(QStringLiteral("allow"));
    layout->addWidget(m_allow);
    connect(m_allow, &QPushButton::clicked, this, &PermissionRowView::allowClicked);
    setGranted(false);
}

void PermissionRowView::setGranted(bool granted) {
    m_granted = granted;
    m_check->setVisible(granted);
    m_allow->setVisible(!granted);
}

} // namespace quarlo
