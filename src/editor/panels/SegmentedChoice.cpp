#include "editor/panels/SegmentedChoice.h"

#include "editor/panels/PanelStyle.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace quarlo {

namespace {
double radiusFor(double radius, const QRectF &rect) {
    return radius < 0 ? rect.height() / 2 : radius;
}

class SegmentButton : public QAbstractButton {
public:
    SegmentButton(const SegmentedOption &option, const SegmentedLook &look, QWidget *parent)
        : QAbstractButton(parent)
        , m_look(look) {
        setObjectName(option.objectName);
        setCheckable(true);
        setAutoExclusive(false);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (option.symbol) {
            m_selectedIcon = panelIcon(option.symbol, Qt::white);
            m_icon = panelIcon(option.symbol, toneColor(TextTone::secondary));
            setIconSize(QSize(look.fontSize + 2, look.fontSize + 2));
            setProperty("symbol", QString::fromLatin1(option.symbol));
            setToolTip(option.text);
        } else {
            setText(option.text);
        }
        setAccessibleName(option.text);
    }

    QSize sizeHint() const override {
        const int content = std::max(m_look.fontSize + 4, fontMetrics().height());
        return {40, content + 2 * m_look.verticalPadding};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        // The highlight behind the checked option is the row's: it slides between options.
        const QColor colour = isChecked() ? QColor(Qt::white) : toneColor(TextTone::secondary);
        const QIcon &shown = isChecked() ? m_selectedIcon : m_icon;
        if (!shown.isNull()) {
            const QSize size = iconSize();
            const QPixmap pixmap = shown.pixmap(size, devicePixelRatioF());
            const QRect target(QPoint(int(area.center().x() - size.width() / 2.0),
                                      int(area.center().y() - size.height() / 2.0)),
                               size);
            painter.drawPixmap(target, pixmap);
            return;
        }
        painter.setPen(colour);
        painter.setFont(
            panelFont(m_look.fontSize, isChecked() && m_look.boldSelected ? QFont::DemiBold : QFont::Normal));
        painter.drawText(area, Qt::AlignCenter, text());
    }

private:
    SegmentedLook m_look;
    QIcon m_icon;
    QIcon m_selectedIcon;
};
} // namespace

SegmentedChoice::SegmentedChoice(const QList<SegmentedOption> &options, const SegmentedLook &look,
                                 QWidget *parent)
    : QWidget(parent)
    , m_look(look) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(look.innerPadding, look.innerPadding, look.innerPadding, look.innerPadding);
    row->setSpacing(look.spacing);
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto *button = new SegmentButton(options.at(i), look, this);
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            // Keep the shown state in the caller's hands: a click only reports.
            setCurrentIndex(m_current);
            Q_EMIT chosen(int(i));
        });
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(200);
    m_slide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void SegmentedChoice::setCurrentIndex(int index) {
    if (index != m_current && isVisible() && button(m_current) && button(index)) {
        m_slide->stop();
        m_slide->setStartValue(QRectF(button(m_current)->geometry()));
        m_slide->setEndValue(QRectF(button(index)->geometry()));
        m_slide->start();
    }
    m_current = index;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == index);
}

QAbstractButton *SegmentedChoice::button(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void SegmentedChoice::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QPainterPath path;
    const double radius = radiusFor(m_look.backdropRadius, area);
    path.addRoundedRect(area, radius, radius);
    painter.fillPath(path, QColor(128, 128, 128, int(0.2 * 255)));

    const QAbstractButton *selected = button(m_current);
    if (!selected)
        return;
    const QRectF highlight = m_slide->state() == QAbstractAnimation::Running
                                 ? m_slide->currentValue().toRectF()
                                 : QRectF(selected->geometry());
    QPainterPath pill;
    const double pillRadius = radiusFor(m_look.highlightRadius, highlight);
    pill.addRoundedRect(highlight, pillRadius, pillRadius);
    painter.fillPath(pill, accentColor(this));
}

} // namespace quarlo
