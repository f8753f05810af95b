#include "preferences/AboutSectionView.h"

#include "preferences/FormRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quarlo {

namespace {

QWidget *aboutRow(const QString &symbol, const char *labelKey, QLabel *value) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FormRows::symbolLabel(symbol));
    layout->addWidget(new QLabel(qtTrId(labelKey)));
    layout->addStretch(1);
    value->setObjectName(QString::fromUtf8(labelKey));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(value);
    return row;
}

} // namespace

QString AboutSectionView::versionText(const char *stamped) {
    // A project() without VERSION stamps an empty text: that is no version either.
    return stamped && *stamped ? QString::fromUtf8(stamped) : QStringLiteral("1.0");
}

QString AboutSectionView::versionText() {
#ifdef QUARLO_VERSION
    return versionText(QUARLO_VERSION);
#else
    return versionText(nullptr);
#endif
}

QString AboutSectionView::localizedVersion(const QString &version, const QLocale &locale) {
    QStringList parts = version.split(QLatin1Char('.'));
    for (QString &part : parts) {
        bool number = false;
        const qulonglong value = part.toULongLong(&number);
        // "07" keeps its zero: only plain numbers are rewritten.
        if (number && QString::number(value) == part)
            part = locale.toString(value).remove(locale.groupSeparator());
    }
    return parts.join(QLatin1Char('.'));
}

AboutSectionView::AboutSectionView(QWidget *parent)
    //% "About"
    : QGroupBox(qtTrId("about"), parent) {
    setObjectName(QStringLiteral("about"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(aboutRow(QStringLiteral("info.circle"),
                               //% "Version"
                               QT_TRID_NOOP("version"), new QLabel(localizedVersion(versionText()))));
    layout->addWidget(aboutRow(QStringLiteral("camera.viewfinder"),
                               //% "Application"
                               QT_TRID_NOOP("app"),
                               //% "Quarlo"
                               FormRows::secondaryLabel(qtTrId("Quarlo"))));
}

} // namespace quarlo
