#include "preferences/GeneralSectionView.h"

GeneralSectionView::GeneralSectionView(SettingsEditor &editor, QWidget *parent)
    : SwitchSectionView(editor, &Settings::copyToClipboard, QStringLiteral("doc.on.clipboard"),
                        //% "Copy captures to the clipboard"
                        QT_TRID_NOOP("copy to clipboard"), parent) {}
