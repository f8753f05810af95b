#include "platform/HandoverRules.h"

#include <algorithm>

namespace quarlo {

namespace HandoverRules {

QList<QByteArray> advertisedTargets(const QStringList &formats) {
    QList<QByteArray> targets{"TIMESTAMP", "TARGETS", "MULTIPLE"};
    for (const QString &format : formats) {
        // Qt answers these under targets of other names (UTF8_STRING, PIXMAP, image/bmp...).
        if (format.startsWith(QLatin1String("text/")) || format == QLatin1String("image/ppm") ||
            format == QLatin1String("image/pbm") || format == QLatin1String("application/x-qt-image"))
            return {};
        const QByteArray target = format.toUtf8();
        if (!targets.contains(target))
            targets.append(target);
    }
    return targets.size() > 3 ? targets : QList<QByteArray>{};
}

QList<QByteArray> copiedTargets(const QStringList &formats) {
    QList<QByteArray> targets{"TIMESTAMP"};
    for (const QString &format : formats) {
        if (!targets.contains(format.toUtf8()))
            targets.append(format.toUtf8());
    }
    return targets;
}

bool HandoverWait::finished(qint64 nowMs) const {
    if (answered || nowMs - requestedMs >= deadlineMs)
        return true;
    return copied && nowMs - std::max(requestedMs, lastActivityMs) >= settleMs;
}

} // namespace HandoverRules

} // namespace quarlo
