#include "preferences/GeneralSectionView.h"

GeneralSectionView::GeneralSectionView(SettingsEditor &editor, QWidget *parent)
    : SwitchSectionView(editor, &Settings::copyToClipboard, QStringLiteral("doc.on.clipboard"),
                        "copy to clipboard", parent) {}
