#include "preferences/AboutSectionView.h"

#include "core/Localization.h"
#include "preferences/FormRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *aboutRow(const QString &symbol, const char *labelKey, QLabel *value) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FormRows::symbolLabel(symbol));
    layout->addWidget(new QLabel(localized(labelKey)));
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

AboutSectionView::AboutSectionView(QWidget *parent)
    : QGroupBox(localized("about"), parent) {
    setObjectName(QStringLiteral("about"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(aboutRow(QStringLiteral("info.circle"), "version", new QLabel(versionText())));
    layout->addWidget(
        aboutRow(QStringLiteral("camera.viewfinder"), "app", FormRows::secondaryLabel(localized("Quarlo"))));
}
