// A window that takes drops, for the drag-out scenario: it accepts anything as a copy and writes
// what arrived into the folder given as its argument: formats.txt (one MIME type a line),
// image.png (the image/png data) and urls.txt (the URLs, one a line), formats.txt last.
//
//   e2e_drop_target FOLDER X Y W H   a window titled "Drop Target" at (X, Y), W x H
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

class DropTarget : public QWidget {
public:
    explicit DropTarget(QString folder)
        : m_folder(std::move(folder)) {
        setWindowTitle(QStringLiteral("Drop Target"));
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override {
        const QMimeData *mime = event->mimeData();
        QDir folder(m_folder);
        write(folder.filePath(QStringLiteral("image.png")), mime->data(QStringLiteral("image/png")));
        QByteArray urls;
        for (const QUrl &url : mime->urls())
            urls += url.toString(QUrl::FullyEncoded).toUtf8() + '\n';
        write(folder.filePath(QStringLiteral("urls.txt")), urls);
        write(folder.filePath(QStringLiteral("formats.txt")), mime->formats().join(u'\n').toUtf8() + '\n');
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

private:
    QString m_folder;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 6)
        return 2;
    DropTarget target(QString::fromLocal8Bit(argv[1]));
    const auto number = [argv](int i) { return QString::fromLatin1(argv[i]).toInt(); };
    target.setGeometry(number(2), number(3), number(4), number(5));
    target.show();
    return app.exec();
}
