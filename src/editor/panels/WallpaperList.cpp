#include "editor/panels/WallpaperList.h"

#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/WallpaperThumbnail.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace quarlo {

WallpaperList::WallpaperList(ScreenshotEditorViewModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    setObjectName(QStringLiteral("wallpapers"));
    m_stack = new QVBoxLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);

    m_loading = new QWidget(this);
    m_loading->setObjectName(QStringLiteral("wallpapers.loading"));
    m_loading->setMinimumHeight(50);
    auto *loadingRow = new QHBoxLayout(m_loading);
    loadingRow->addStretch(1);
    auto *spinner = new QProgressBar(m_loading);
    spinner->setRange(0, 0); // busy indicator
    spinner->setTextVisible(false);
    spinner->setFixedSize(28, 6);
    loadingRow->addWidget(spinner);
    //% "Loading wallpapers…"
    auto *text = new QLabel(qtTrId("loading.wallpapers"), m_loading);
    text->setFont(panelFont(11));
    setLabelTone(text, TextTone::tertiary);
    loadingRow->addWidget(text);
    loadingRow->addStretch(1);
    m_stack->addWidget(m_loading);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("wallpapers.scroll"));
    // The grid is sized here, not by the scroll area: the scroll area would make it at least as
    // tall as its one-column layout, leaving empty space to scroll into below the last row.
    m_scroll->setWidgetResizable(false);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    m_stack->addWidget(m_scroll);

    connect(model, &ScreenshotEditorViewModel::wallpaperImagesChanged, this, &WallpaperList::rebuild);
    connect(model, &ScreenshotEditorViewModel::selectedWallpaperURLChanged, this,
            &WallpaperList::refreshSelection);
    rebuild();
}

bool WallpaperList::isLoading() const {
    return !m_loading->isHidden();
}

void WallpaperList::rebuild() {
    const QList<WallpaperItem> &items = m_model->wallpaperImages();
    m_thumbnails.clear();
    if (items.isEmpty()) {
        m_scroll->hide();
        m_loading->show();
        delete m_scroll->takeWidget();
        return;
    }
    auto *grid = new QWidget;
    grid->setAutoFillBackground(false);
    auto *layout = new FlowGridLayout(50, 6, 6, grid);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto *thumbnail = new WallpaperThumbnail(items.at(i).image, grid);
        thumbnail->setObjectName(QStringLiteral("wallpaper.%1").arg(i));
        thumbnail->setToolTip(items.at(i).url.fileName());
        const QUrl url = items.at(i).url;
        connect(thumbnail, &QAbstractButton::clicked, this, [this, url] {
            // Look the entry up again: the list may have changed since the grid was built.
            for (const WallpaperItem &item : m_model->wallpaperImages()) {
                if (item.url == url) {
                    m_model->selectWallpaper(item);
                    return;
                }
            }
        });
        layout->addWidget(thumbnail);
        m_thumbnails.append(thumbnail);
    }
    delete m_scroll->takeWidget();
    m_scroll->setWidget(grid);
    m_loading->hide();
    m_scroll->show();
    fitHeight();
    refreshSelection();
}

void WallpaperList::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    fitHeight();
}

bool WallpaperList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        fitGrid();
    return QWidget::eventFilter(watched, event);
}

void WallpaperList::fitHeight() {
    // As tall as the grid, but never more than 200 points: the rest scrolls. The grid is measured
    // at the list's own width, which does not depend on the scroll bar, and the scroll bar is
    // shown exactly when that height is over the limit. Leaving it to the scroll area would let
    // the bar's own width take a column away and so keep the bar up when everything fits.
    QWidget *grid = m_scroll->widget();
    if (!grid || !grid->layout())
        return;
    const int width = std::max(1, contentsRect().width());
    const int needed = grid->layout()->heightForWidth(width);
    const bool scrolls = needed > maximumGridHeight;
    m_scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int height = scrolls ? maximumGridHeight : needed;
    if (m_scroll->minimumHeight() != height || m_scroll->maximumHeight() != height)
        m_scroll->setFixedHeight(height);
    fitGrid();
}

void WallpaperList::fitGrid() {
    // The grid spans the viewport and is exactly as tall as its rows at that width.
    QWidget *grid = m_scroll->widget();
    if (!grid || !grid->layout())
        return;
    const int width = std::max(1, m_scroll->viewport()->width());
    const QSize size(width, grid->layout()->heightForWidth(width));
    if (grid->size() != size)
        grid->resize(size);
}

void WallpaperList::refreshSelection() {
    const QList<WallpaperItem> &items = m_model->wallpaperImages();
    const std::optional<QUrl> &selected = m_model->selectedWallpaperURL();
    for (qsizetype i = 0; i < m_thumbnails.size() && i < items.size(); ++i)
        m_thumbnails.at(i)->setSelected(selected && *selected == items.at(i).url);
}

} // namespace quarlo
