#pragma once
// A session whose notifications Quarlo does not use: never available.
#include "platform/DesktopNotifier.h"

namespace quarlo {

class NullDesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    using DesktopNotifier::DesktopNotifier;
    bool isAvailable(bool) const override { return false; }
    void notify(const QString &, const QString &, const QImage &, bool, int) override {}
    void withdraw() override {}
};

} // namespace quarlo
