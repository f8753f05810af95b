#include "preferences/AppearanceSectionView.h"

AppearanceSectionView::AppearanceSectionView(SettingsEditor &editor, QWidget *parent)
    : SwitchSectionView(editor, &Settings::showDockIcon, QStringLiteral("dock.rectangle"), "show dock icon",
                        parent) {}
