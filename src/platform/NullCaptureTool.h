#pragma once
// The backend of a session with no route to the screen: every start fails at once with the
// reason given at construction, which tells the person what is missing.
#include "platform/CaptureTool.h"

namespace quarlo {

class NullCaptureTool final : public CaptureTool {
    Q_OBJECT
public:
    explicit NullCaptureTool(QString reason, QObject *parent = nullptr)
        : CaptureTool(parent)
        , m_reason(std::move(reason)) {}

    CaptureCapabilities capabilities() const override { return {}; }
    void start(CaptureMode) override { Q_EMIT failed(m_reason); }
    void cancel() override {}

private:
    QString m_reason;
};

} // namespace quarlo
