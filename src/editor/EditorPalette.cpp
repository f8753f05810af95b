#include "editor/EditorPalette.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace quarlo {

namespace {
constexpr char rootProperty[] = "quarlo.darkRoot";

bool underDarkRoot(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w->property(rootProperty).toBool())
            return true;
    return false;
}

class DarkWindows : public QObject {
public:
    explicit DarkWindows(QObject *parent)
        : QObject(parent)
        , m_lightTips(QToolTip::palette()) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::ToolTip) {
            // Set just before the widget shows its tip.
            QToolTip::setPalette(underDarkRoot(widget) ? EditorPalette::dark() : m_lightTips);
        } else if (event->type() == QEvent::Polish && widget->isWindow() &&
                   !widget->property(rootProperty).toBool() && underDarkRoot(widget->parentWidget())) {
            // A window takes no palette from its parent by itself.
            widget->setPalette(EditorPalette::dark());
        }
        return false;
    }

private:
    QPalette m_lightTips;
};
} // namespace

namespace EditorPalette {

void applyToWindowsOpenedBy(QWidget *window) {
    if (!window)
        return;
    window->setProperty(rootProperty, true);
    static QPointer<DarkWindows> filter;
    if (!filter && qApp) {
        filter = new DarkWindows(qApp);
        qApp->installEventFilter(filter);
    }
}

QPalette dark() {
    QPalette p;
    const QColor window(36, 36, 38);
    const QColor base(28, 28, 30);
    const QColor text(235, 235, 240);
    const QColor accent(10, 132, 255);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(44, 44, 46));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(58, 58, 60));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Highlight, accent);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, QColor(50, 50, 52));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(235, 235, 240, 110));
        p.setColor(group, QPalette::Link, accent);
        p.setColor(group, QPalette::Light, QColor(80, 80, 84));
        p.setColor(group, QPalette::Midlight, QColor(66, 66, 70));
        p.setColor(group, QPalette::Mid, QColor(48, 48, 50));
        p.setColor(group, QPalette::Dark, QColor(20, 20, 22));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    const QColor disabled(235, 235, 240, 90);
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, base);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(48, 48, 50));
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 74));
    return p;
}

QColor canvasBackdrop() {
    return QColor(24, 24, 27);
}

QColor overlaySurface() {
    return QColor(40, 40, 43, 235);
}

} // namespace EditorPalette

} // namespace quarlo
