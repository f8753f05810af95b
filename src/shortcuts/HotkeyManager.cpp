#include "shortcuts/HotkeyManager.h"

HotkeyManager::HotkeyManager(QObject *parent)
    : QObject(parent)
{
}
HotkeyManager::~HotkeyManager() = default;
void HotkeyManager::registerHotkeys() {}
void HotkeyManager::unregisterHotkeys() {}
void HotkeyManager::setAllSuspended(bool) {}
