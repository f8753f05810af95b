#pragma once
// A shown panel column on a plain editor state (no default background), with lookups by object
// name and a way to drive sliders the way a drag does.
#include "TestSupport.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "editor/panels/SliderWithDefault.h"
#include "editor/panels/StylePanelColumn.h"
#include "settings/SavedStylesStore.h"
#include "wallpapers/DecodedPictureCache.h"
#include "wallpapers/WallpaperCache.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QSlider>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        model = std::make_unique<ScreenshotEditorViewModel>(
            image, EditorServices{wallpapers, pictures, previews}, QString());
        column = std::make_unique<StylePanelColumn>(model.get(), savedStyles);
        column->resize(StylePanelColumn::columnWidth, 900);
        column->show();
        settle();
    }
    void TearDown() override {
        column.reset();
        settle();
        model.reset();
    }

    // Runs deferred deletions and layout, as the event loop would between two user actions.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    template<typename T = QWidget> T *find(const QString &name) {
        settle();
        T *widget = column->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    bool exists(const QString &name) { return column->findChild<QWidget *>(name) != nullptr; }
    bool shown(const QString &name) {
        settle();
        QWidget *widget = column->findChild<QWidget *>(name);
        return widget && widget->isVisibleTo(column.get());
    }
    void click(const QString &name) {
        if (auto *button = find<QAbstractButton>(name))
            button->click();
        settle();
    }
    // Moves the slider to the position of `value`, as dragging there does.
    void drag(const QString &name, double value) {
        auto *control = find<SliderWithDefault>(name);
        if (!control)
            return;
        const SliderRange range = control->range();
        const double units = control->step() ? (value - range.lower) / *control->step()
                                             : (value - range.lower) / (range.upper - range.lower) *
                                                   control->slider()->maximum();
        control->slider()->setValue(int(std::lround(units)));
    }
    template<typename Change> void edit(Change &&change) {
        ScreenshotStyleConfig config = model->config();
        change(config);
        model->setConfig(config);
        settle();
    }
    // The record after pending colour reports (the colour dialog reports once per event-loop turn).
    const ScreenshotStyleConfig &config() {
        settle();
        return model->config();
    }
    void openTab(int index) {
        click(QStringLiteral("tab.%1").arg(index));
        ASSERT_EQ(column->selectedTab(), index);
    }

    test::ScratchDir stylesFolder;
    SavedStylesStore savedStyles{stylesFolder.path()};
    DecodedPictureCache pictures;
    StylePreviews previews;
    WallpaperCache wallpapers{WallpaperSources{}};
    std::unique_ptr<ScreenshotEditorViewModel> model;
    std::unique_ptr<StylePanelColumn> column;
};
