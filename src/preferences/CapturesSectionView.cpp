#include "preferences/CapturesSectionView.h"

#include "preferences/FormRows.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quarlo {

namespace {
// A switch whose text wraps (a check box's own text never does, and these are long in some
// languages); a click on the text toggles it too.
class WrappingSwitch : public QWidget {
public:
    WrappingSwitch(QCheckBox *box, const QString &text)
        : m_box(box) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        box->setAccessibleName(text);
        layout->addWidget(box, 0, Qt::AlignTop);
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        label->installEventFilter(this);
        layout->addWidget(label, 1);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            m_box->toggle();
        return false;
    }

private:
    QCheckBox *m_box;
};
} // namespace

CapturesSectionView::CapturesSectionView(SettingsStore &store, QWidget *parent)
    //% "Captures"
    : QGroupBox(qtTrId("captures"), parent)
    , m_store(store) {
    setObjectName(QStringLiteral("captures"));
    m_withStyle = new QCheckBox;
    m_withStyle->setObjectName(QStringLiteral("copy with style"));
    //% "The style marked “Use for New Captures” in the editor’s Styles tab."
    m_withStyle->setToolTip(qtTrId("copy with style.tooltip"));
    m_save = new QCheckBox;
    m_save->setObjectName(QStringLiteral("save to screenshots"));

    m_delay = new QComboBox;
    m_delay->setObjectName(QStringLiteral("capture delay"));
    for (int seconds : captureDelays) {
        //% "%1 seconds"
        QString text = qtTrId("delay.seconds").arg(QLocale().toString(seconds));
        if (seconds == 0) {
            //% "No delay"
            text = qtTrId("delay.none");
        }
        m_delay->addItem(text, seconds);
    }
    auto *delayRow = new QWidget;
    auto *delayLayout = new QHBoxLayout(delayRow);
    delayLayout->setContentsMargins(0, 0, 0, 0);
    //% "Delay before a capture"
    auto *delayLabel = new QLabel(qtTrId("capture delay"));
    delayLabel->setWordWrap(true);
    delayLabel->setBuddy(m_delay);
    delayLayout->addWidget(delayLabel, 1);
    delayLayout->addWidget(m_delay);

    auto *layout = new QVBoxLayout(this);
    //% "Copy captures with my style"
    layout->addWidget(FormRows::labeledRow(QStringLiteral("paintbrush"),
                                           new WrappingSwitch(m_withStyle, qtTrId("copy with style"))));
    //% "Also save captures to Pictures/Screenshots"
    layout->addWidget(FormRows::labeledRow(QStringLiteral("photo"),
                                           new WrappingSwitch(m_save, qtTrId("save to screenshots"))));
    layout->addWidget(FormRows::labeledRow(QStringLiteral("timer"), delayRow));

    showStored();
    connect(m_withStyle, &QCheckBox::toggled, this, &CapturesSectionView::store);
    connect(m_save, &QCheckBox::toggled, this, &CapturesSectionView::store);
    connect(m_delay, &QComboBox::currentIndexChanged, this, &CapturesSectionView::store);
    connect(&m_store, &SettingsStore::preferencesChanged, this, &CapturesSectionView::showStored);
}

void CapturesSectionView::showStored() {
    const Preferences stored = m_store.preferences();
    const QSignalBlocker a(m_withStyle), b(m_save), c(m_delay);
    m_withStyle->setChecked(stored.copyCapturesWithStyle);
    m_save->setChecked(stored.saveCapturesToScreenshots);
    m_delay->setCurrentIndex(std::max(0, m_delay->findData(stored.captureDelay)));
}

void CapturesSectionView::store() {
    Preferences next;
    next.copyCapturesWithStyle = m_withStyle->isChecked();
    next.saveCapturesToScreenshots = m_save->isChecked();
    next.captureDelay = m_delay->currentData().toInt();
    // A save that failed leaves the controls showing what is stored.
    if (!m_store.savePreferences(next))
        showStored();
}

} // namespace quarlo
