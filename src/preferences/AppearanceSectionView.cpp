#include "preferences/AppearanceSectionView.h"

namespace quarlo {

AppearanceSectionView::AppearanceSectionView(SettingsEditor &editor, QWidget *parent)
    : SwitchSectionView(editor, &Settings::showDockIcon, QStringLiteral("dock.rectangle"),
                        //% "Show in the taskbar"
                        QT_TRID_NOOP("show dock icon"), parent) {}

} // namespace quarlo
