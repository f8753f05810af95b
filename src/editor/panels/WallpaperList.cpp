#include "editor/panels/WallpaperList.h"

#include "core/Localization.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/panels/FlowGridLayout.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/WallpaperThumbnail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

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
    auto *text = new QLabel(localized("loading.wallpapers"), m_loading);
    text->setFont(panelFont(11));
    setLabelTone(text, TextTone::tertiary);
    loadingRow->addWidget(text);
    loadingRow->addStretch(1);
    m_stack->addWidget(m_loading);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("wallpapers.scroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setMaximumHeight(200);
    m_scroll->viewport()->setAutoFillBackground(false);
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

void WallpaperList::fitHeight() {
    // As tall as the grid, but never more than 200 points: the rest scrolls.
    QWidget *grid = m_scroll->widget();
    if (!grid || !grid->layout())
        return;
    const int width = std::max(50, m_scroll->viewport()->width());
    const int height = std::min(200, grid->layout()->heightForWidth(width));
    if (m_scroll->height() != height)
        m_scroll->setFixedHeight(height);
}

void WallpaperList::refreshSelection() {
    const QList<WallpaperItem> &items = m_model->wallpaperImages();
    const std::optional<QUrl> &selected = m_model->selectedWallpaperURL();
    for (qsizetype i = 0; i < m_thumbnails.size() && i < items.size(); ++i)
        m_thumbnails.at(i)->setSelected(selected && *selected == items.at(i).url);
}
