#include "editor/panels/SavedStylesSection.h"

#include "editor/EditorPalette.h"
#include "editor/MenuToolButton.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/StylePreviews.h"
#include "editor/panels/PanelStyle.h"

#include <QAbstractButton>
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarlo {

// One saved style: preview, name and (when marked) "Used for new captures"; the menu button at
// the right end.
class SavedStyleRow : public QAbstractButton {
public:
    SavedStyleRow(const SavedStyle &style, bool marked, QWidget *parent)
        : QAbstractButton(parent)
        , m_style(style)
        , m_marked(marked) {
        setFixedHeight(StylePreviews::box.height() + 8);
        setCursor(Qt::PointingHandCursor);
        setText(style.name);
        //% "Apply “%1”"
        setToolTip(qtTrId("styles.apply").arg(style.name));
        setAccessibleName(style.name);
        menuButton = new MenuToolButton(this);
        menuButton->setAutoRaise(true);
        menuButton->setIcon(panelIcon("ellipsis.circle"));
        menuButton->setIconSize(QSize(16, 16));
        menuButton->setPopupMode(QToolButton::InstantPopup);
        //% "Style Options"
        menuButton->setToolTip(qtTrId("styles.options"));
        menuButton->setAccessibleName(menuButton->toolTip());
    }
    const SavedStyle &style() const { return m_style; }
    void setPreview(const QImage &preview) {
        m_preview = preview;
        update();
    }
    bool hasPreview() const { return !m_preview.isNull(); }

    QToolButton *menuButton;

protected:
    void resizeEvent(QResizeEvent *) override {
        const QSize size = menuButton->sizeHint();
        menuButton->setGeometry(width() - size.width(), (height() - size.height()) / 2, size.width(),
                                size.height());
    }
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (underMouse() || isDown()) {
            QPainterPath hover;
            hover.addRoundedRect(QRectF(rect()), 6, 6);
            painter.fillPath(hover, QColor(255, 255, 255, isDown() ? 30 : 16));
        }
        const QRectF frame(4, 4, StylePreviews::box.width(), StylePreviews::box.height());
        QPainterPath outline;
        outline.addRoundedRect(frame, 4, 4);
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(frame, QColor(128, 128, 128, 40));
        if (!m_preview.isNull()) {
            const QSizeF size = m_preview.deviceIndependentSize().scaled(frame.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size),
                              m_preview);
        }
        painter.restore();
        painter.setPen(QPen(QColor(255, 255, 255, 26), 0.5));
        painter.drawPath(outline);

        const int textLeft = int(frame.right()) + 10;
        const QRect textBox(textLeft, 4, width() - textLeft - menuButton->width() - 4, int(frame.height()));
        painter.setFont(panelFont(12, QFont::Medium));
        painter.setPen(toneColor(TextTone::primary));
        const QString name = painter.fontMetrics().elidedText(m_style.name, Qt::ElideRight, textBox.width());
        if (!m_marked) {
            painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, name);
            return;
        }
        painter.drawText(textBox.adjusted(0, 0, 0, -textBox.height() / 2), Qt::AlignBottom | Qt::AlignLeft,
                         name);
        painter.setFont(panelFont(10));
        painter.setPen(toneColor(TextTone::secondary));
        painter.drawText(textBox.adjusted(0, textBox.height() / 2 + 2, 0, 0), Qt::AlignTop | Qt::AlignLeft,

                         //% "Used for new captures"
                         qtTrId("styles.usedForNewCaptures"));
    }

private:
    SavedStyle m_style;
    bool m_marked;
    QImage m_preview;
};

namespace {
QString promptWithDialog(QWidget *parent, const QString &title, const QString &initial) {
    QInputDialog dialog(parent);
    dialog.setPalette(EditorPalette::dark());
    dialog.setWindowTitle(title);
    //% "Name:"
    dialog.setLabelText(qtTrId("styles.name"));
    dialog.setTextValue(initial);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().trimmed();
}
} // namespace

SavedStylesSection::NamePrompt &SavedStylesSection::namePrompt() {
    static NamePrompt prompt = &promptWithDialog;
    return prompt;
}

SavedStylesSection::SavedStylesSection(ScreenshotEditorViewModel *model, SavedStylesStore &store,
                                       QWidget *parent)
    //% "Styles"
    : PanelSection(QT_TRID_NOOP("styles"), parent)
    , m_model(model)
    , m_store(store) {
    //% "Save Style…"
    auto *save = new QPushButton(qtTrId("styles.save"), this);
    save->setObjectName(QStringLiteral("saveStyle.button"));
    save->setIcon(panelIcon("plus.circle.fill"));
    connect(save, &QPushButton::clicked, this, &SavedStylesSection::saveCurrentStyle);
    addRow(save);
    m_rows = new QWidget(this);
    auto *rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    addRow(m_rows);
    connect(&m_store, &SavedStylesStore::savedStylesChanged, this, [this] {
        if (!m_saving)
            reload();
    });
    reload();
}

QString SavedStylesSection::uniqueName(const SavedStyles &styles, const QString &wanted, qsizetype except) {
    const QString base = wanted.trimmed().left(savedStyleNameMaxLength - 4);
    const auto taken = [&](const QString &name) {
        for (qsizetype i = 0; i < styles.styles.size(); ++i) {
            if (i != except && styles.styles[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QString name = base;
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

void SavedStylesSection::reload() {
    m_styles = m_store.load();
    rebuildRows();
}

void SavedStylesSection::commit() {
    m_saving = true;
    m_store.save(m_styles);
    m_saving = false;
    rebuildRows();
}

ScreenshotStyleConfig SavedStylesSection::previewStyle(const SavedStyle &saved) const {
    return withAvailablePicture(saved.style, m_model->defaultBackgroundURL());
}

void SavedStylesSection::rebuildRows() {
    // Later: the menu of a row may be the one whose action runs now.
    for (SavedStyleRow *row : std::as_const(m_rowWidgets)) {
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    delete m_rows->findChild<QLabel *>(QStringLiteral("savedStyles.empty"), Qt::FindDirectChildrenOnly);
    auto *layout = static_cast<QVBoxLayout *>(m_rows->layout());
    if (m_styles.styles.isEmpty()) {
        auto *empty =

            //% "Save the current style to use it again on other captures."
            new QLabel(qtTrId("styles.empty"), m_rows);
        empty->setObjectName(QStringLiteral("savedStyles.empty"));
        empty->setWordWrap(true);
        empty->setFont(panelFont(11));
        setLabelTone(empty, TextTone::tertiary);
        layout->addWidget(empty);
        return;
    }
    const double dpr = devicePixelRatioF();
    for (qsizetype i = 0; i < m_styles.styles.size(); ++i) {
        const SavedStyle &saved = m_styles.styles[i];
        auto *row = new SavedStyleRow(saved, m_styles.forNewCaptures == i, m_rows);
        row->setObjectName(QStringLiteral("savedStyle.%1").arg(i));
        row->menuButton->setObjectName(QStringLiteral("savedStyle.%1.menu").arg(i));
        row->setPreview(m_model->stylePreviews().cached(previewStyle(saved), m_model->originalImage(), dpr));
        connect(row, &QAbstractButton::clicked, this, [this, i] { applyStyle(i); });

        auto *menu = new QMenu(row->menuButton);
        menu->setPalette(EditorPalette::dark());
        //% "Rename…"
        QAction *rename = menu->addAction(qtTrId("styles.rename"));
        rename->setObjectName(QStringLiteral("savedStyle.rename"));
        connect(rename, &QAction::triggered, this, [this, i] { renameStyle(i); });
        //% "Use for New Captures"
        QAction *mark = menu->addAction(qtTrId("styles.forNewCaptures"));
        mark->setObjectName(QStringLiteral("savedStyle.forNewCaptures"));
        mark->setCheckable(true);
        mark->setChecked(m_styles.forNewCaptures == i);
        connect(mark, &QAction::triggered, this, [this, i] { toggleForNewCaptures(i); });
        menu->addSeparator();
        //% "Delete"
        QAction *remove = menu->addAction(qtTrId("styles.delete"));
        remove->setObjectName(QStringLiteral("savedStyle.delete"));
        connect(remove, &QAction::triggered, this, [this, i] { deleteStyle(i); });
        row->menuButton->setMenu(menu);

        layout->addWidget(row);
        m_rowWidgets.append(row);
    }
    // Drawn one per event-loop turn, so the tab shows at once and stays responsive.
    QTimer::singleShot(0, this, &SavedStylesSection::renderNextPreview);
}

void SavedStylesSection::renderNextPreview() {
    for (SavedStyleRow *row : std::as_const(m_rowWidgets)) {
        if (row->hasPreview())
            continue;
        QImage preview = m_model->stylePreviews().render(previewStyle(row->style()), m_model->originalImage(),
                                                         m_model->pictures(), devicePixelRatioF());
        if (preview.isNull()) {
            // Nothing to draw: the grey plate stays, and no second try.
            preview = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            preview.fill(Qt::transparent);
        }
        row->setPreview(preview);
        QTimer::singleShot(0, this, &SavedStylesSection::renderNextPreview);
        return;
    }
}

void SavedStylesSection::saveCurrentStyle() {
    //% "Style %1"
    const QString suggestion =
        uniqueName(m_styles, qtTrId("styles.defaultName").arg(m_styles.styles.size() + 1));
    const QString name =
        //% "Save Style"
        namePrompt() ? namePrompt()(window(), qtTrId("styles.saveTitle"), suggestion) : QString();
    if (name.trimmed().isEmpty())
        return;
    m_styles.styles.append({uniqueName(m_styles, name), m_model->config()});
    commit();
}

void SavedStylesSection::applyStyle(qsizetype index) {
    if (index < 0 || index >= m_styles.styles.size())
        return;
    m_model->applyStyle(m_styles.styles[index].style);
}

void SavedStylesSection::renameStyle(qsizetype index) {
    if (index < 0 || index >= m_styles.styles.size() || !namePrompt())
        return;
    //% "Rename Style"
    const QString name = namePrompt()(window(), qtTrId("styles.renameTitle"), m_styles.styles[index].name);
    if (name.trimmed().isEmpty())
        return;
    m_styles.styles[index].name = uniqueName(m_styles, name, index);
    commit();
}

void SavedStylesSection::toggleForNewCaptures(qsizetype index) {
    if (index < 0 || index >= m_styles.styles.size())
        return;
    if (m_styles.forNewCaptures == index)
        m_styles.forNewCaptures.reset();
    else
        m_styles.forNewCaptures = index;
    commit();
}

void SavedStylesSection::deleteStyle(qsizetype index) {
    if (index < 0 || index >= m_styles.styles.size())
        return;
    m_styles.styles.removeAt(index);
    if (m_styles.forNewCaptures == index)
        m_styles.forNewCaptures.reset();
    else if (m_styles.forNewCaptures && *m_styles.forNewCaptures > index)
        --*m_styles.forNewCaptures;
    commit();
}

} // namespace quarlo
