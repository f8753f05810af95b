#include "platform/PermissionProbe.h"

#include <QGuiApplication>

namespace {
class SessionProbe final : public PermissionProbe {
public:
    bool accessibilityTrusted() const override { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    bool screenRecordingGranted() const override { return QGuiApplication::platformName() == QLatin1String("xcb"); }
};
} // namespace

PermissionProbe &PermissionProbe::system()
{
    static SessionProbe probe;
    return probe;
}
