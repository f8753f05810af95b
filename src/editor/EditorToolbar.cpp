#include "editor/EditorToolbar.h"

#include "editor/EditorPalette.h"
#include "editor/MenuToolButton.h"
#include "platform/SymbolIcon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <functional>
#include <optional>

namespace quarlo {

namespace {
const QColor iconColor(235, 235, 240);
constexpr int iconSize = 18;
// The zoom group starts where the panel column ends, as the content toolbar of a split view.
constexpr int contentToolbarStart = 300;

// A tool button that reports a drag instead of a click: pressed and moved by the platform's drag
// distance, it asks for the finished picture to be dragged out.
class DragHandle : public QToolButton {
public:
    std::function<void()> onDrag;
    using QToolButton::QToolButton;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton)
            m_press = event->position().toPoint();
        QToolButton::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (m_press && (event->buttons() & Qt::LeftButton) &&
            (event->position().toPoint() - *m_press).manhattanLength() >= QApplication::startDragDistance()) {
            m_press.reset();
            setDown(false);
            if (onDrag)
                onDrag();
            return;
        }
        QToolButton::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        m_press.reset();
        QToolButton::mouseReleaseEvent(event);
    }

private:
    std::optional<QPoint> m_press;
};
} // namespace

EditorToolbar::EditorToolbar(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("editor.toolbar"));
    setFixedHeight(barHeight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 10, 4);
    layout->setSpacing(4);

    QToolButton *sidebar = addButton("toolbar.sidebar", QStringLiteral("sidebar.left"), {});
    //% "Toggle Sidebar"
    sidebar->setAccessibleName(qtTrId("Toggle Sidebar"));
    layout->addWidget(sidebar);
    layout->addSpacing(contentToolbarStart - 8 - sidebar->sizeHint().width() - 4);
    //% "Zoom In"
    QToolButton *zoomIn =
        addButton("toolbar.zoomIn", QStringLiteral("plus.magnifyingglass"), qtTrId("Zoom In"));
    //% "Zoom Out"
    QToolButton *zoomOut =
        addButton("toolbar.zoomOut", QStringLiteral("minus.magnifyingglass"), qtTrId("Zoom Out"));
    //% "Reset Disposition"
    QToolButton *reset =
        addButton("toolbar.reset", QStringLiteral("arrow.counterclockwise"), qtTrId("Reset Disposition"));
    layout->addWidget(zoomIn);
    layout->addWidget(zoomOut);
    layout->addWidget(reset);
    layout->addSpacing(8);
    //% "Undo"
    QToolButton *undo = addButton("toolbar.undo", QStringLiteral("arrow.uturn.backward"), qtTrId("Undo"));
    //% "Redo"
    QToolButton *redo = addButton("toolbar.redo", QStringLiteral("arrow.uturn.forward"), qtTrId("Redo"));
    const auto withKeys = [](const QString &text, QKeyCombination keys) {
        // The keys in the language's own names ("Strg+Z"), through Qt's translations.
        //% "%1 (%2)"
        return qtTrId("tooltip.withKeys").arg(text, QKeySequence(keys).toString(QKeySequence::NativeText));
    };
    undo->setToolTip(withKeys(undo->toolTip(), Qt::CTRL | Qt::Key_Z));
    redo->setToolTip(withKeys(redo->toolTip(), Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    undo->setEnabled(false);
    redo->setEnabled(false);
    layout->addWidget(undo);
    layout->addWidget(redo);
    layout->addStretch(1);

    auto *dragOut = new DragHandle(this);
    //% "Drag the finished picture into another program"
    addButton("toolbar.dragOut", QStringLiteral("hand.draw"), qtTrId("toolbar.dragOut"), dragOut);
    dragOut->setCursor(Qt::OpenHandCursor);
    dragOut->onDrag = [this] { Q_EMIT dragOutStarted(); };
    layout->addWidget(dragOut);

    QToolButton *share =
        addButton("toolbar.share", QStringLiteral("square.and.arrow.up"), {}, new MenuToolButton(this));
    //% "Share"
    share->setText(qtTrId("Share"));
    share->setAccessibleName(share->text());
    share->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(share);
    menu->setObjectName(QStringLiteral("share.menu"));
    // A popup is a window and does not take the editor window's palette by itself.
    menu->setPalette(EditorPalette::dark());
    //% "Save As…"
    m_saveAs = menu->addAction(qtTrId("Save As…"));
    m_saveAs->setObjectName(QStringLiteral("share.saveAs"));
    //% "Open With…"
    m_openWith = menu->addAction(qtTrId("Open With…"));
    m_openWith->setObjectName(QStringLiteral("share.openWith"));
    m_openWithMenu = new QMenu(menu);
    m_openWithMenu->setObjectName(QStringLiteral("share.openWithMenu"));
    m_openWithMenu->setPalette(EditorPalette::dark());
    connect(menu, &QMenu::aboutToShow, this, &EditorToolbar::shareMenuAboutToShow);
    share->setMenu(menu);
    layout->addWidget(share);

    QToolButton *copy = addButton("toolbar.copy", QStringLiteral("doc.on.doc"), {});
    //% "Copy"
    copy->setText(qtTrId("Copy"));
    copy->setAccessibleName(copy->text());
    copy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(copy);

    connect(sidebar, &QToolButton::clicked, this, &EditorToolbar::toggleColumnClicked);
    connect(zoomIn, &QToolButton::clicked, this, &EditorToolbar::zoomInClicked);
    connect(zoomOut, &QToolButton::clicked, this, &EditorToolbar::zoomOutClicked);
    connect(reset, &QToolButton::clicked, this, &EditorToolbar::resetClicked);
    connect(undo, &QToolButton::clicked, this, &EditorToolbar::undoClicked);
    connect(redo, &QToolButton::clicked, this, &EditorToolbar::redoClicked);
    connect(m_saveAs, &QAction::triggered, this, &EditorToolbar::saveAsChosen);
    connect(m_openWith, &QAction::triggered, this, &EditorToolbar::openWithChosen);
    connect(copy, &QToolButton::clicked, this, &EditorToolbar::copyClicked);
}

void EditorToolbar::setOpenWithApplications(const QList<DesktopApplication> &applications) {
    m_openWithMenu->clear();
    for (qsizetype i = 0; i < applications.size(); ++i) {
        const DesktopApplication &application = applications[i];
        QAction *action = m_openWithMenu->addAction(DesktopApplications::icon(application), application.name);
        action->setObjectName(QStringLiteral("share.openWith.%1").arg(i));
        connect(action, &QAction::triggered, this,
                [this, application] { Q_EMIT openWithApplicationChosen(application); });
    }
    m_openWith->setMenu(applications.isEmpty() ? nullptr : m_openWithMenu);
}

QToolButton *EditorToolbar::addButton(const char *objectName, const QString &symbol, const QString &tooltip,
                                      QToolButton *button) {
    if (!button)
        button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoRaise(true);
    button->setIcon(symbolIcon(symbol, iconColor));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFocusPolicy(Qt::TabFocus);
    if (!tooltip.isEmpty()) {
        button->setToolTip(tooltip);
        button->setAccessibleName(tooltip);
    }
    return button;
}

void EditorToolbar::setUndoAvailable(bool canUndo, bool canRedo) {
    button(QStringLiteral("toolbar.undo"))->setEnabled(canUndo);
    button(QStringLiteral("toolbar.redo"))->setEnabled(canRedo);
}

QToolButton *EditorToolbar::button(const QString &objectName) const {
    return findChild<QToolButton *>(objectName);
}

void EditorToolbar::paintEvent(QPaintEvent *) {
    // The same surface as the panel column below it, so strip and column read as one frame around
    // the canvas (a lighter strip let a panned canvas show through above an opaque column).
    QPainter painter(this);
    painter.fillRect(rect(), EditorPalette::overlaySurface());
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(255, 255, 255, 20));
}

} // namespace quarlo
