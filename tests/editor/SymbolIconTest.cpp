#include "platform/SymbolIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Counts pixels that are drawn, and checks that every drawn pixel has the tint colour.
struct Coverage {
    int drawn = 0;
    bool allTinted = true;
};

Coverage coverage(const QIcon &icon, QColor tint, int size = 48) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++result.drawn;
            if (qAbs(c.red() - tint.red()) > 2 || qAbs(c.green() - tint.green()) > 2 ||
                qAbs(c.blue() - tint.blue()) > 2)
                result.allTinted = false;
        }
    }
    return result;
}

} // namespace

TEST(SymbolIcon, EverySymbolHasAFallbackPictureThatDraws) {
    const QStringList names = SymbolIcons::names();
    ASSERT_GE(names.size(), 40);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(QFile::exists(SymbolIcons::fallbackPath(name)));
        const QIcon fallback(SymbolIcons::fallbackPath(name));
        const Coverage c = coverage(fallback, Qt::black);
        EXPECT_GT(c.drawn, 40); // a visible shape, not an empty or broken file
    }
}

TEST(SymbolIcon, NamesAreUnique) {
    QStringList names = SymbolIcons::names();
    const qsizetype count = names.size();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), count);
}

TEST(SymbolIcon, SymbolsUsedAcrossTheProgramAreInTheTable) {
    // A sample from every subsystem: toolbar, panels, presets, toasts, tray, settings.
    for (const char *name : {"sidebar.left", "doc.on.doc", "dice.fill", "bird", "doc.on.clipboard.fill",
                             "macwindow", "q.square.fill", "music.note", "gearshape", "record.circle"}) {
        EXPECT_TRUE(SymbolIcons::names().contains(QLatin1String(name))) << name;
    }
}

TEST(SymbolIcon, IsDrawnInTheRequestedColour) {
    for (QColor tint : {QColor(Qt::white), QColor(255, 0, 0), QColor(10, 200, 30)}) {
        const Coverage c = coverage(symbolIcon("plus.magnifyingglass", tint), tint);
        EXPECT_GT(c.drawn, 40);
        EXPECT_TRUE(c.allTinted);
    }
}

TEST(SymbolIcon, UnknownNameGivesANullIcon) {
    EXPECT_TRUE(symbolIcon("no.such.symbol").isNull());
    EXPECT_TRUE(SymbolIcons::themeName("no.such.symbol").isEmpty());
}

TEST(SymbolIcon, ThemeNamesAreFreedesktopStyle) {
    EXPECT_EQ(SymbolIcons::themeName("plus.magnifyingglass"), "zoom-in-symbolic");
    EXPECT_EQ(SymbolIcons::themeName("doc.on.doc"), "edit-copy-symbolic");
    EXPECT_TRUE(SymbolIcons::themeName("checkerboard.rectangle").isEmpty());
}
