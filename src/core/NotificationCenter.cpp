#include "core/NotificationCenter.h"

NotificationCenter &NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString &name) {
    Q_EMIT posted(name);
}

QMetaObject::Connection NotificationCenter::observe(const QString &name, const QObject *context,
                                                    std::function<void()> callback) {
    return connect(this, &NotificationCenter::posted, context,
                   [name, callback = std::move(callback)](const QString &posted) {
                       if (posted == name)
                           callback();
                   });
}
