#include "preferences/AppSettingsView.h"

#include "platform/SymbolIcon.h"
#include "preferences/AboutContentView.h"
#include "preferences/SettingsContentView.h"

#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QVBoxLayout>

namespace quarlo {

AppSettingsView::AppSettingsView(SettingsStore &store, PermissionModel &model, HotkeyAvailability &shortcuts,
                                 HotkeyManager &hotkeys, SoundManager &sounds, SettingsTab initialTab,
                                 bool sidebarVisible, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(model)
    , m_shortcuts(shortcuts)
    , m_hotkeys(hotkeys)
    , m_sounds(sounds)
    , m_selectedTab(initialTab) {
    m_sidebar = new QListWidget;
    m_sidebar->setMinimumWidth(sidebarMinimumWidth);
    m_sidebar->setIconSize(QSize(16, 16));
    // The entry's raw value is the key of its text.
    struct Entry {
        SettingsTab tab;
        const char *symbol;
        const char *titleId;
    };
    const Entry entries[] = {
        //% "Settings"
        {SettingsTab::settings, "gearshape", QT_TRID_NOOP("Settings")},
        //% "About"
        {SettingsTab::about, "info.circle", QT_TRID_NOOP("About")},
    };
    for (const auto &[tab, symbol, titleId] : entries) {
        auto *item = new QListWidgetItem(symbolIcon(QString::fromUtf8(symbol)), qtTrId(titleId), m_sidebar);
        item->setData(Qt::UserRole, rawValue(tab));
    }
    m_sidebar->setVisible(sidebarVisible);

    auto *detail = new QWidget;
    detail->setMinimumSize(detailMinimumSize);
    m_detailLayout = new QVBoxLayout(detail);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("title"));
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    m_title->setFont(titleFont);
    m_detailLayout->addWidget(m_title);

    auto *splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_sidebar);
    splitter->addWidget(detail);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    m_sidebar->setCurrentRow(int(m_selectedTab));
    connect(m_sidebar, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            setSelectedTab(allCases<SettingsTab>().at(std::size_t(row)));
    });
    // A click on the empty space below the entries clears a list's selection; the entry shown
    // stays selected instead.
    connect(m_sidebar, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_sidebar->selectedItems().isEmpty())
            if (QListWidgetItem *item = m_sidebar->item(int(m_selectedTab)))
                item->setSelected(true);
    });
    showDetail();
}

void AppSettingsView::setSelectedTab(SettingsTab tab) {
    if (tab == m_selectedTab && m_content)
        return;
    m_selectedTab = tab;
    m_sidebar->setCurrentRow(int(tab));
    showDetail();
}

QString AppSettingsView::detailTitle() const {
    return m_title->text();
}

void AppSettingsView::showDetail() {
    if (m_content) {
        m_content->hide(); // ends recordings and permission polling before the form goes
        m_content->deleteLater();
    }
    if (m_selectedTab == SettingsTab::about) {
        //% "About"
        m_title->setText(qtTrId("About"));
        m_content = new AboutContentView;
    } else {
        //% "Preferences"
        m_title->setText(qtTrId("Preferences"));
        m_content = new SettingsContentView(m_store, m_model, m_shortcuts, m_hotkeys, m_sounds);
    }
    m_detailLayout->addWidget(m_content, 1);
}

} // namespace quarlo
