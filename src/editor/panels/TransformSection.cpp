#include "editor/panels/TransformSection.h"

#include "editor/panels/ConfigEdit.h"
#include "editor/panels/PanelStyle.h"
#include "editor/panels/SliderWithDefault.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <cmath>

namespace quarlo {

namespace {
QToolButton *borderedButton(const char *symbol, const QString &objectName, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(false);
    setSymbol(button, symbol, 13);
    return button;
}
} // namespace

TransformSection::TransformSection(ScreenshotEditorViewModel *model, QWidget *parent)
    //% "Transform"
    : PanelSection(QT_TRID_NOOP("transform"), parent)
    , m_model(model) {
    m_scale = new SliderWithDefaultQreal({0.1, 3.0}, 1.0, std::nullopt, true, QString(), 2, this);
    m_scale->setObjectName(QStringLiteral("scale.slider"));
    connect(m_scale, &SliderWithDefault::valueChanged, this, [this](double value) {
        editConfig(m_model, [value](ScreenshotStyleConfig &config) { config.scale = value; });
    });
    //% "Scale"
    addTitledRow(QT_TRID_NOOP("scale"), m_scale);

    auto *turns = new QWidget(this);
    auto *turnsLayout = new QHBoxLayout(turns);
    turnsLayout->setContentsMargins(0, 0, 0, 0);
    turnsLayout->setSpacing(4);
    auto *left = borderedButton("rotate.left", QStringLiteral("rotation.left.button"), turns);
    m_rotation = new QLabel(turns);
    m_rotation->setObjectName(QStringLiteral("rotation.label"));
    m_rotation->setFont(panelFont(11, QFont::Normal, true));
    setLabelTone(m_rotation, TextTone::tertiary);
    m_rotation->setFixedWidth(36);
    m_rotation->setAlignment(Qt::AlignCenter);
    auto *right = borderedButton("rotate.right", QStringLiteral("rotation.right.button"), turns);
    turnsLayout->addWidget(left);
    turnsLayout->addWidget(m_rotation);
    turnsLayout->addWidget(right);
    connect(left, &QToolButton::clicked, this,
            [this] { editConfig(m_model, [](ScreenshotStyleConfig &config) { config.rotation -= 90; }); });
    connect(right, &QToolButton::clicked, this,
            [this] { editConfig(m_model, [](ScreenshotStyleConfig &config) { config.rotation += 90; }); });
    //% "Rotation"
    addTitledRow(QT_TRID_NOOP("rotation"), turns);

    m_rotationX = addTiltRow(
        //% "Tilt X"
        QT_TRID_NOOP("rotation.x"), "rotationX", &ScreenshotStyleConfig::rotationX, &m_rotationXRow);
    m_rotationY = addTiltRow(
        //% "Tilt Y"
        QT_TRID_NOOP("rotation.y"), "rotationY", &ScreenshotStyleConfig::rotationY, &m_rotationYRow);

    connect(model, &ScreenshotEditorViewModel::configChanged, this, &TransformSection::refresh);
    refresh();
}

SliderWithDefault *TransformSection::addTiltRow(const char *titleKey, const char *field,
                                                double ScreenshotStyleConfig::*member, QWidget **row) {
    auto *control = new QWidget(this);
    auto *layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *slider = new SliderWithDefault({-90, 90}, 0, std::nullopt, true, QStringLiteral("°"), 0, control);
    slider->setObjectName(QString::fromLatin1(field) + QStringLiteral(".slider"));
    auto *reset = borderedButton("arrow.counterclockwise",
                                 QString::fromLatin1(field) + QStringLiteral(".reset.button"), control);
    reset->setFont(panelFont(11));
    //% "Reset"
    reset->setToolTip(qtTrId("Reset"));
    layout->addWidget(slider);
    layout->addWidget(reset);
    connect(slider, &SliderWithDefault::valueChanged, this, [this, member](double value) {
        editConfig(m_model, [member, value](ScreenshotStyleConfig &config) { config.*member = value; });
    });
    connect(reset, &QToolButton::clicked, this, [this, member] {
        editConfig(m_model, [member](ScreenshotStyleConfig &config) { config.*member = 0; });
    });
    *row = addTitledRow(titleKey, control);
    return slider;
}

void TransformSection::refresh() {
    const ScreenshotStyleConfig &config = m_model->config();
    m_scale->setValue(config.scale);
    const long long turns =
        std::isfinite(config.rotation) ? static_cast<long long>(std::trunc(config.rotation)) : 0;
    //% "%1°"
    m_rotation->setText(qtTrId("%lld°").arg(QLocale().toString(turns)));
    const bool tilts = config.mockupStyle != MockupStyle::glassEffect;
    m_rotationXRow->setVisible(tilts);
    m_rotationYRow->setVisible(tilts);
    m_rotationX->setValue(config.rotationX);
    m_rotationY->setValue(config.rotationY);
}

} // namespace quarlo
