#include "editor/ScreenshotEditorView.h"

#include "editor/DragOut.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorPalette.h"
#include "editor/EditorToolbar.h"
#include "editor/ImageExport.h"
#include "editor/PictureFromMime.h"
#include "editor/PicturesFolder.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/StylePanelColumn.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quarlo {

namespace {

// The column's own backdrop: an opaque-looking surface over the canvas area.
class ColumnContainer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), EditorPalette::overlaySurface());
        painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor(255, 255, 255, 20));
    }
};

QString chooseSavePathWithDialog(QWidget *parent, const QString &suggestion, QString *selectedFilter) {
    //% "Save As…"
    QFileDialog dialog(parent, qtTrId("Save As…"), suggestion, ImageExport::saveFilters());
    dialog.setPalette(EditorPalette::dark());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

} // namespace

ScreenshotEditorView::ScreenshotEditorView(const QImage &originalImage, SavedStylesStore &savedStyles,
                                           const EditorServices &services, CopyCallback onCopy,
                                           CloseCallback onClose, QWidget *parent)
    : QWidget(parent)
    , m_onCopy(std::move(onCopy))
    , m_onClose(std::move(onClose))
    , m_model(new ScreenshotEditorViewModel(originalImage, services,
                                            ScreenshotEditorViewModel::DefaultBackground::decodedOnPool,
                                            ScreenshotEditorViewModel::defaultBackgroundPath(), this))
    , m_chooseSavePath(&chooseSavePathWithDialog)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
    , m_listApplications([] { return DesktopApplications::forMimeType(QStringLiteral("image/png")); })
    , m_launchApplication(&DesktopApplications::launch) {
    setObjectName(QStringLiteral("editor.view"));
    setAcceptDrops(true);
    m_model->onCopy = [this](const QFuture<QImage> &picture, double scale) {
        if (m_onCopy)
            m_onCopy(picture, scale);
    };
    m_model->onCopyFailed = [this] {
        showNotice(qtTrId("Copy"),
                   //% "The picture is too large to copy."
                   qtTrId("copy.tooLarge"),
                   //% "Make the padding, the scale or the canvas smaller."
                   qtTrId("copy.tooLarge.details"));
    };

    m_canvas = new EditorCanvas(m_model, this);
    m_columnContainer = new ColumnContainer(this);
    m_columnContainer->setObjectName(QStringLiteral("editor.panelColumn"));
    auto *columnLayout = new QVBoxLayout(m_columnContainer);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    m_column = new StylePanelColumn(m_model, savedStyles, m_columnContainer);
    columnLayout->addWidget(m_column);
    m_toolbar = new EditorToolbar(this);

    m_columnAnimation = new QPropertyAnimation(m_columnContainer, "geometry", this);
    m_columnAnimation->setDuration(200);
    m_columnAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_columnAnimation, &QPropertyAnimation::finished, this,
            [this] { m_columnContainer->setVisible(m_columnVisible); });

    connect(m_toolbar, &EditorToolbar::toggleColumnClicked, this,
            [this] { setColumnVisible(!m_columnVisible); });
    connect(m_toolbar, &EditorToolbar::zoomInClicked, m_model, &ScreenshotEditorViewModel::zoomIn);
    connect(m_toolbar, &EditorToolbar::zoomOutClicked, m_model, &ScreenshotEditorViewModel::zoomOut);
    connect(m_toolbar, &EditorToolbar::resetClicked, m_model, &ScreenshotEditorViewModel::resetPosition);
    connect(m_toolbar, &EditorToolbar::undoClicked, m_model, &ScreenshotEditorViewModel::undo);
    connect(m_toolbar, &EditorToolbar::redoClicked, m_model, &ScreenshotEditorViewModel::redo);
    connect(m_model, &ScreenshotEditorViewModel::historyChanged, this,
            [this] { m_toolbar->setUndoAvailable(m_model->canUndo(), m_model->canRedo()); });
    connect(m_toolbar, &EditorToolbar::saveAsChosen, this, &ScreenshotEditorView::saveAs);
    connect(m_toolbar, &EditorToolbar::openWithChosen, this, [this] { openWith(); });
    connect(m_toolbar, &EditorToolbar::openWithApplicationChosen, this,
            [this](const DesktopApplication &application) { openWith(application); });
    // Read when the menu opens: applications come and go while the tray app runs.
    connect(m_toolbar, &EditorToolbar::shareMenuAboutToShow, this, [this] {
        m_toolbar->setOpenWithApplications(m_listApplications ? m_listApplications()
                                                              : QList<DesktopApplication>());
    });
    connect(m_toolbar, &EditorToolbar::dragOutStarted, this,
            [this] { dragOut(m_toolbar->button(QStringLiteral("toolbar.dragOut"))); });
    connect(m_toolbar, &EditorToolbar::copyClicked, m_model, &ScreenshotEditorViewModel::copyImage);

    // The colour dialog hands its last colour over a moment after the release: that belongs to
    // the same step.
    m_pointerGroupEnd = new QTimer(this);
    m_pointerGroupEnd->setSingleShot(true);
    m_pointerGroupEnd->setInterval(50);
    connect(m_pointerGroupEnd, &QTimer::timeout, this, &ScreenshotEditorView::endPointerGroup);
    qApp->installEventFilter(this);

    installShortcuts();
    layoutChildren();
    // A thumbnail not kept from an earlier editor is made once the canvas is on screen.
    connect(m_canvas, &EditorCanvas::firstPaintDone, m_model, &ScreenshotEditorViewModel::listDefaultPicture,
            Qt::QueuedConnection);
}

ScreenshotEditorView::~ScreenshotEditorView() {
    qApp->removeEventFilter(this);
}

bool ScreenshotEditorView::pasteImage() {
    const std::optional<QImage> image = pictureFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (!image)
        return false;
    m_model->replaceImage(*image);
    return true;
}

// Our own drags (the finished picture dragged out) are not taken back in.
static bool acceptsDrop(const QDropEvent *event, const QWidget *view) {
    const QObject *source = event->source();
    const bool ours =
        source && (source == view ||
                   (source->isWidgetType() && view->isAncestorOf(static_cast<const QWidget *>(source))));
    return !ours && mimeDataOffersPicture(event->mimeData());
}

void ScreenshotEditorView::dragEnterEvent(QDragEnterEvent *event) {
    if (acceptsDrop(event, this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ScreenshotEditorView::dragMoveEvent(QDragMoveEvent *event) {
    if (acceptsDrop(event, this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ScreenshotEditorView::dropEvent(QDropEvent *event) {
    if (!acceptsDrop(event, this)) {
        event->ignore();
        return;
    }
    const std::optional<QImage> image = pictureFromMimeData(event->mimeData());
    if (!image) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_model->replaceImage(*image);
}

bool ScreenshotEditorView::filterCanvasDragOut(QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::ControlModifier))
            return false;
        m_dragOutPress = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragOutPress)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if ((mouse->position().toPoint() - *m_dragOutPress).manhattanLength() >=
            QApplication::startDragDistance()) {
            m_dragOutPress.reset();
            dragOut(m_canvas);
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (!m_dragOutPress)
            return false;
        m_dragOutPress.reset();
        return true;
    default:
        return false;
    }
}

void ScreenshotEditorView::beginPointerGroup() {
    endPointerGroup();
    m_pointerGroup = true;
    m_model->beginStyleGroup();
}

void ScreenshotEditorView::endPointerGroup() {
    m_pointerGroupEnd->stop();
    if (!m_pointerGroup)
        return;
    m_pointerGroup = false;
    m_model->endStyleGroup();
}

Qt::DropAction ScreenshotEditorView::dragOut(QWidget *source) {
    endPointerGroup();
    return DragOut::start(source ? source : this, m_model->renderedImage(),
                          screenshotBaseName(m_captureTime));
}

bool ScreenshotEditorView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_canvas && filterCanvasDragOut(event))
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses in this editor or in a dialog it opened (the colour dialog has no parent).
        if (watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window == this->window() || !window->parentWidget() || isAncestorOf(window))
                beginPointerGroup();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_pointerGroup)
            m_pointerGroupEnd->start();
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        endPointerGroup();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenshotEditorView::installShortcuts() {
    struct Binding {
        QKeySequence keys;
        std::function<void()> action;
    };
    const Binding bindings[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_model->undo(); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { m_model->redo(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { m_model->redo(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_C), [this] { m_model->copyImage(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteImage(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveAs(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { m_model->zoomIn(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { m_model->zoomIn(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { m_model->zoomOut(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_model->zoomToFit(); }},
        {QKeySequence(Qt::Key_Escape),
         [this] {
             if (m_onClose)
                 m_onClose();
         }},
    };
    for (const Binding &binding : bindings) {
        auto *shortcut = new QShortcut(binding.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, binding.action);
    }
}

QRect ScreenshotEditorView::columnGeometry(bool visible) const {
    const int top = EditorToolbar::barHeight;
    const int x = visible ? 0 : -StylePanelColumn::columnWidth;
    return QRect(x, top, StylePanelColumn::columnWidth, std::max(0, height() - top));
}

void ScreenshotEditorView::layoutChildren() {
    m_canvas->setGeometry(rect());
    m_toolbar->setGeometry(0, 0, width(), EditorToolbar::barHeight);
    if (m_columnAnimation->state() != QAbstractAnimation::Running)
        m_columnContainer->setGeometry(columnGeometry(m_columnVisible));
    m_toolbar->raise();
}

void ScreenshotEditorView::setColumnVisible(bool visible, bool animated) {
    if (visible == m_columnVisible)
        return;
    m_columnVisible = visible;
    m_columnAnimation->stop();
    if (!animated || !isVisible()) {
        m_columnContainer->setGeometry(columnGeometry(visible));
        m_columnContainer->setVisible(visible);
        return;
    }
    m_columnContainer->show();
    m_columnAnimation->setStartValue(m_columnContainer->geometry());
    m_columnAnimation->setEndValue(columnGeometry(visible));
    m_columnAnimation->start();
}

int ScreenshotEditorView::selectedTab() const {
    return m_column->selectedTab();
}

bool ScreenshotEditorView::saveAs() {
    QString filter;
    const QString suggestion =
        QDir(screenshotsFolder()).filePath(screenshotBaseName(m_captureTime) + QStringLiteral(".png"));
    const QString chosen = m_chooseSavePath ? m_chooseSavePath(this, suggestion, &filter) : QString();
    if (chosen.isEmpty())
        return false;
    // Rendered only now that a destination is known: a full export per change would waste the CPU.
    const QString path = ImageExport::pathWithSuffix(chosen, filter);
    const std::optional<QImage> picture = m_model->exportedImage();
    if (!picture) {
        showTooLargeNotice(qtTrId("Save As…"));
        return false;
    }
    if (ImageExport::writeImageFile(*picture, path))
        return true;
    // The write is atomic, so a file already there is untouched.
    //% "Save As…"
    showNotice(qtTrId("Save As…"),
               //% "The picture could not be written."
               qtTrId("The picture could not be written."),
               //% "Nothing was saved at %1."
               qtTrId("Nothing was saved at %1.").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool ScreenshotEditorView::openWith(const std::optional<DesktopApplication> &application) {
    const std::optional<QImage> picture = m_model->exportedImage();
    if (!picture) {
        showTooLargeNotice(qtTrId("Open With…"));
        return false;
    }
    const QString path = ImageExport::writeTemporaryPng(*picture, screenshotBaseName(m_captureTime));
    if (path.isEmpty()) {
        //% "Open With…"
        showNotice(qtTrId("Open With…"),
                   //% "The picture could not be written."
                   qtTrId("The picture could not be written."), QString());
        return false;
    }
    if (application ? m_launchApplication && m_launchApplication(*application, path)
                    : m_openUrl && m_openUrl(QUrl::fromLocalFile(path)))
        return true;
    // Without a desktop launcher nothing would happen at all: say so, and where the file is.
    //% "Open With…"
    showNotice(qtTrId("Open With…"),
               //% "No application was found to open the picture."
               qtTrId("No application was found to open the picture."),
               //% "It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere."
               qtTrId("It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.")
                   .arg(QDir::toNativeSeparators(path)));
    return false;
}

void ScreenshotEditorView::showTooLargeNotice(const QString &title) {
    showNotice(title,
               //% "The picture is too large to export."
               qtTrId("export.tooLarge"), qtTrId("copy.tooLarge.details"));
}

void ScreenshotEditorView::showNotice(const QString &title, const QString &text, const QString &details) {
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("editor.notice"));
    box->setInformativeText(details);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setPalette(EditorPalette::dark());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void ScreenshotEditorView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ScreenshotEditorView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        m_model->editorAppeared();
        // At its fitted zoom; the widgets have been built while the default picture decoded.
        m_canvas->prepareFirstFrame();
    }
}

} // namespace quarlo
