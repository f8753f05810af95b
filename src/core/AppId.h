#pragma once
// The application's reverse-DNS id, fixed by the build (QUARLO_APP_ID in CMakeLists.txt): the name
// of its launcher (<id>.desktop), its icon, its AppStream metainfo, its autostart entry and its
// instance lock. The settings folder keeps the older short name "quarlo", so stored settings stay
// where they have always been.
#include <QString>

namespace quarlo {

inline QString appId() {
    return QStringLiteral(QUARLO_APP_ID);
}

} // namespace quarlo
