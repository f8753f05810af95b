// Every language's texts fit the settings window, the editor's panels and toolbar and the toasts at
// their smallest sizes: no label or standard button shows less than its text. With
// QUARLO_TEXT_FIT_SHOTS=<folder> the views are also written there as PNG files, one per language
// and view, to look at the custom-drawn texts (tiles, segments, preset names) by eye.
#include "editor/EditorPalette.h"
#include "editor/EditorWindowGeometry.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "editor/panels/StylePanelColumn.h"
#include "feedback/InteractiveToastView.h"
#include "feedback/ToastView.h"
#include "preferences/AppSettingsView.h"
#include "preferences/KeyView.h"
#include "preferences/PreferencesFixture.h"
#include "preferences/SettingsWindow.h"
#include "settings/SavedStylesStore.h"
#include "shortcuts/HotkeyDisplay.h"
#include "shortcuts/KeyName.h"
#include "style/PresetCatalogues.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

const char *const languages[] = {"en", "de", "fr", "es", "it", "pt_BR",
                                 "nl", "pl", "ru", "uk", "ja", "zh_CN"};

// The language's tables for as long as the object lives.
class Speaking {
public:
    explicit Speaking(const QString &language) {
        EXPECT_TRUE(m_own.load(QStringLiteral(":/i18n/quarlo_%1.qm").arg(language)))
            << language.toStdString();
        // Qt's own tables are not installed for every language; its few texts then stay English.
        (void)m_qt.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&m_own);
        QCoreApplication::installTranslator(&m_qt);
        QLocale::setDefault(QLocale(language));
    }
    ~Speaking() {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
        QLocale::setDefault(QLocale(QLocale::English));
    }

private:
    QTranslator m_own;
    QTranslator m_qt;
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// "<class> '<text>': <needed> > <given>" for every visible text that is cut.
QStringList clippedTexts(const QWidget *root) {
    QStringList clipped;
    const auto report = [&](const QWidget *widget, const QString &text, int needed, int given) {
        if (needed > given)
            clipped << QStringLiteral("%1 '%2': %3 > %4")
                           .arg(QLatin1String(widget->metaObject()->className()), text)
                           .arg(needed)
                           .arg(given);
    };
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
                continue;
            report(label, label->text(), label->fontMetrics().horizontalAdvance(label->text()),
                   label->contentsRect().width());
        } else if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QCheckBox *>(widget) ||
                   qobject_cast<const QToolButton *>(widget)) {
            const auto *button = static_cast<const QAbstractButton *>(widget);
            if (!button->text().isEmpty())
                report(button, button->text(), button->sizeHint().width(), button->width());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            report(box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (const auto *scroll = qobject_cast<const QScrollArea *>(widget)) {
            // A form wider than its window hides its right edge behind a scroll bar.
            if (scroll->widget() &&
                scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width()) {
                report(scroll, scroll->objectName(), scroll->widget()->minimumSizeHint().width(),
                       scroll->viewport()->width());
                for (const QWidget *row : scroll->widget()->findChildren<QWidget *>())
                    if (row->minimumSizeHint().width() > scroll->viewport()->width() - 30)
                        clipped << QStringLiteral("  %1 %2")
                                       .arg(row->objectName())
                                       .arg(row->minimumSizeHint().width());
            }
        }
    }
    return clipped;
}

void shoot(QWidget *widget, const QString &language, const QString &view, const QColor &backdrop = {}) {
    const QString folder = qEnvironmentVariable("QUARLO_TEXT_FIT_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // On the window's own colour: a child does not paint what its parents put behind it.
    QPixmap picture(widget->size());
    picture.fill(backdrop.isValid() ? backdrop : widget->window()->palette().color(QPalette::Window));
    widget->render(&picture, {}, {}, QWidget::DrawChildren);
    picture.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(language, view)));
}

class TextFit : public PreferencesTest, public testing::WithParamInterface<const char *> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(TextFit, SettingsWindowAtItsMinimumSize) {
    const Speaking speaking(language());
    probe.trusted = false; // the permissions section shows too
    probe.screen = false;
    SettingsWindow window(store, model, shortcuts, hotkeys, sounds);
    window.show();
    window.resize(window.minimumSizeHint());
    settle();
    EXPECT_EQ(clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), "")
        << "settings, " << language().toStdString();
    shoot(&window, language(), QStringLiteral("settings"));

    auto *view = window.findChild<AppSettingsView *>();
    ASSERT_TRUE(view);
    view->setSelectedTab(SettingsTab::about);
    settle();
    EXPECT_EQ(clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), "")
        << "about, " << language().toStdString();
    shoot(&window, language(), QStringLiteral("about"));
}

TEST_P(TextFit, EditorPanelsAndToolbarAtTheMinimumWindowSize) {
    const Speaking speaking(language());
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 30));
    const test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles(stylesFolder.path());
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers(WallpaperSources{});
    ScreenshotEditorView view(image, savedStyles, EditorServices{wallpapers, pictures, previews}, nullptr,
                              nullptr);
    view.setPalette(EditorPalette::dark()); // as its window gives it
    view.resize(EditorWindowGeometry::minimumSize);
    view.show();
    settle();
    StylePanelColumn *column = view.panelColumn();
    // Every tab, and on the background tab every kind of background.
    struct Step {
        int tab;
        BackgroundType background;
        const char *name;
    };
    const Step steps[] = {{0, BackgroundType::gradient, "appearance"},
                          {1, BackgroundType::transparent, "background-transparent"},
                          {1, BackgroundType::color, "background-color"},
                          {1, BackgroundType::gradient, "background-gradient"},
                          {1, BackgroundType::image, "background-image"},
                          {2, BackgroundType::gradient, "layout"}};
    for (const Step &step : steps) {
        ScreenshotStyleConfig config = view.viewModel()->config();
        config.backgroundType = step.background;
        config.mockupStyle = MockupStyle::border; // the border rows show too
        config.showMockup = true;
        if (step.tab == 2)
            config.selectedSocialPreset = socialMediaPresets().at(2);
        view.viewModel()->setConfig(config);
        column->setSelectedTab(step.tab);
        settle();
        if (step.tab == 2) {
            if (auto *toggle = column->findChild<QToolButton *>(QStringLiteral("socialPresets.toggle")))
                toggle->setChecked(true);
            settle();
        }
        EXPECT_EQ(clippedTexts(&view).join(QLatin1Char('\n')).toStdString(), "")
            << step.name << ", " << language().toStdString();
        shoot(column, language(), QString::fromLatin1(step.name));
    }
    shoot(&view, language(), QStringLiteral("editor"));
}

TEST_P(TextFit, ToastsStayOnTheScreen) {
    const Speaking speaking(language());
    QScreen *screen = QGuiApplication::primaryScreen();
    const auto check = [&](ToastWindow &toast, const QString &name) {
        toast.present(screen, 1);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 40)
            QCoreApplication::processEvents();
        // The toast sizes itself to its text: a text longer than the screen is wide would be cut.
        EXPECT_TRUE(screen->geometry().contains(toast.cardGeometry())) << name.toStdString();
        shoot(&toast, language(), QStringLiteral("toast-") + name);
        toast.closeNow();
    };
    const char *const messages[] = {"copied", "window.captured", "error", "capture.noScreen",
                                    "capture.unavailable.wayland"};
    for (const char *id : messages) {
        auto *toast = new ToastView(qtTrId(id), QStringLiteral("doc.on.clipboard.fill"));
        check(*toast, QString::fromLatin1(id));
    }
    auto *toast = new InteractiveToastView(qtTrId("copied"), QStringLiteral("doc.on.clipboard.fill"), [] {});
    check(*toast, QStringLiteral("interactive"));
}

TEST_P(TextFit, KeyCapsNameTheirKeysInTheLanguage) {
    const Speaking speaking(language());
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    for (const QString &modifier : displayModifierKeys(shortcutModifierMask))
        layout->addWidget(new KeyView(modifier, &row));
    // Tab, Space, Help, Home, Page Up, End, Page Down and a key without a name.
    for (const std::uint16_t code : {48, 49, 114, 115, 116, 119, 121, 200})
        layout->addWidget(new KeyView(keyName(code, {}), &row));
    row.show();
    settle();
    EXPECT_EQ(keyName(200, {}), qtTrId("key.code").arg(QLocale().toString(200)));
    shoot(&row, language(), QStringLiteral("keycaps"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(languages));

} // namespace
