#pragma once
// SIGTERM (what a logout sends), SIGINT and SIGHUP as a Quit through the event loop, so the
// usual clean-up runs: temporary folders are removed and the clipboard is handed to a clipboard
// manager. The handler only writes to a pipe; the event loop reads it and calls `quit`. A second
// signal after the first ends the program at once, in case the clean-up itself hangs.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quarlo {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers for as long as the object lives (one object per process).
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    ~QuitSignals() override;

    bool installed() const { return m_notifier != nullptr; }

private:
    void received();

    std::function<void()> m_quit;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace quarlo
