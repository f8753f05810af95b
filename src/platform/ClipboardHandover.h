#pragma once
// What the clipboard holds dies with the program that owns it: X11's rule. A clipboard manager
// (the owner of the CLIPBOARD_MANAGER selection) keeps it, in one of two ways:
// - asked the ICCCM way (SAVE_TARGETS, naming our targets, image/png), it copies them and
//   answers; the asking must happen while our event loop still serves its requests;
// - xfce4-clipman never answers that request: it copies every target of each new content on its
//   own, and offers its copies once the owner is gone.
// ClipboardHandover serves both. While the program runs it answers TARGETS for our picture itself,
// TIMESTAMP first (see HandoverRules), and notes which targets each client took. handOver(), at
// quit, asks the manager to SAVE_TARGETS and serves it until it answers, or until a manager that
// copied the whole content on its own has been quiet a moment, never past the deadline. Then it
// gives the clipboard up: an eager manager offers its copy, and Qt's own hand-over at exit, which
// waits five seconds and keeps nothing of a picture, has nothing to do.
//
// Without a manager, or when we own no clipboard, handOver() returns at once. Off X11 the object
// does nothing. Create it after the application object; call handOver() once, after the event
// loop has ended.
#include "platform/HandoverRules.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QSet>

#include <cstdint>
#include <vector>

namespace quarlo {

class ClipboardHandover final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    ClipboardHandover();
    ~ClipboardHandover() override;

    // True when the manager confirmed that it saved the content, or had copied all of it.
    bool handOver(int deadlineMs = 600);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // What one client did with the current content.
    struct Activity {
        qint64 lastMs = -1;
        QSet<std::uint32_t> taken;
    };

    void noteActivity(std::uint32_t window, std::uint32_t target);
    void updateWait();
    bool answerTargets(const void *request);
    std::uint32_t clientOf(std::uint32_t window) const { return window & ~m_resourceMask; }

    void *m_connection = nullptr;
    std::uint32_t m_resourceMask = 0;
    std::uint32_t m_ownClient = 0;
    std::uint32_t m_clipboard = 0;
    std::uint32_t m_targets = 0;
    QHash<std::uint32_t, Activity> m_activity; // by client, for the current content

    // While handOver() waits: our requestor window, the manager's client and what it must take.
    HandoverRules::HandoverWait *m_wait = nullptr;
    std::uint32_t m_requestor = 0;
    std::uint32_t m_managerClient = 0;
    std::vector<std::uint32_t> m_copiedTargets;
    bool m_saved = false;
};

} // namespace quarlo
