// Applications for a MIME type from desktop entries and mimeapps.list, in a scratch XDG tree.
#include "platform/DesktopApplications.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

struct DesktopTree : ::testing::Test {
    void SetUp() override {
        dirs.dataDirs = {dir.file("home-data"), dir.file("system")};
        dirs.configDirs = {dir.file("config")};
        dirs.desktops = {QStringLiteral("gnome")};
        dirs.language = QStringLiteral("de_DE");
        entry("home-data", "viewer.desktop", "Name=Viewer\nExec=viewer %U\nMimeType=image/png;image/jpeg;");
        entry("system", "editor.desktop",
              "Name=Editor\nName[de]=Bearbeiter\nExec=editor --open %f\nIcon=editor");
        entry("system", "sub/alpha.desktop", "Name=Alpha\nExec=alpha\nMimeType=image/png;");
        entry("system", "text.desktop", "Name=Text\nExec=text %f\nMimeType=text/plain;");
        entry("system", "hidden.desktop", "Name=Hidden\nExec=h\nHidden=true\nMimeType=image/png;");
        entry("system", "quiet.desktop", "Name=Quiet\nExec=q\nNoDisplay=true\nMimeType=image/png;");
        entry("system", "gone.desktop", "Name=Gone\nExec=g\nTryExec=/no/such/program\nMimeType=image/png;");
        entry("system", "link.desktop", "Type=Link\nName=Link\nURL=https://example.com\nMimeType=image/png;");
        entry("system", "dropped.desktop", "Name=Dropped\nExec=d\nMimeType=image/png;");
        // The same id lower down is masked by the user's own entry.
        entry("system", "viewer.desktop", "Name=System Viewer\nExec=sysviewer\nMimeType=image/png;");
        QDir().mkpath(dir.file("config"));
        test::writeAll(dir.file("config/mimeapps.list"),
                       "[Default Applications]\nimage/png=missing.desktop;editor.desktop;\n"
                       "[Added Associations]\nimage/png=text.desktop;\n"
                       "[Removed Associations]\nimage/png=dropped.desktop;\n");
        // A desktop's own list comes first.
        test::writeAll(dir.file("config/gnome-mimeapps.list"),
                       "[Added Associations]\nimage/png=quiet.desktop;\n");
    }
    void entry(const char *root, const char *name, const char *keys) {
        const QString path = dir.file(QStringLiteral("%1/applications/%2").arg(root, name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray body = "[Desktop Entry]\n";
        if (!QByteArray(keys).startsWith("Type="))
            body += "Type=Application\n";
        test::writeAll(path, body + keys + "\n[Desktop Action other]\nName=Not this\n");
    }

    test::ScratchDir dir;
    DesktopApplicationDirs dirs;
};

TEST_F(DesktopTree, DefaultFirstThenAssociationsThenTheRestByName) {
    QStringList got;
    for (const DesktopApplication &app : DesktopApplications::forMimeType(QStringLiteral("image/png"), dirs))
        got << app.id + u'=' + app.name;
    EXPECT_EQ(got.join(", ").toStdString(),
              "editor.desktop=Bearbeiter, quiet.desktop=Quiet, text.desktop=Text, sub-alpha.desktop=Alpha, "
              "viewer.desktop=Viewer");
    EXPECT_TRUE(DesktopApplications::forMimeType(QStringLiteral("image/x-none"), dirs).isEmpty());
}

TEST(DesktopApplicationCommand, FieldCodesAndQuoting) {
    struct Case {
        const char *exec;
        const char *expected; // arguments joined by |
    };
    const Case cases[] = {
        {"eog %U", "eog|file:///tmp/a%20b.png"},
        {"gimp-2.10 %f", "gimp-2.10|/tmp/a b.png"},
        {"viewer --new %F --x", "viewer|--new|/tmp/a b.png|--x"},
        {"plain", "plain|/tmp/a b.png"}, // no code: the file goes last
        {"\"/opt/My App/run\" --title=\"%c\" %f", "/opt/My App/run|--title=Shots|/tmp/a b.png"},
        {"app \"say \\\"hi\\\"\" 100%% %k %f", "app|say \"hi\"|100%|/tmp/a b.png"}, // escapes; %k dropped
        {"app %i %f", "app|--icon|shots-icon|/tmp/a b.png"},
        {"app \"unterminated %f", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        const DesktopApplication app{QStringLiteral("a.desktop"), QStringLiteral("Shots"),
                                     QStringLiteral("shots-icon"), QString::fromUtf8(c.exec)};
        EXPECT_EQ(
            DesktopApplications::commandFor(app, QStringLiteral("/tmp/a b.png")).join(u'|').toStdString(),
            c.expected)
            << c.exec;
    }
}

} // namespace
