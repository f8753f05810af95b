#pragma once
// The plain rules of handing the clipboard to an X11 clipboard manager, apart from the X
// connection so that tests can call them.
//
// advertisedTargets(): our TARGETS answer for a content offered in `formats`, TIMESTAMP first.
// A manager that copies every target of each new content and offers its copies once the owner is
// gone (xfce4-clipman 1.6.2, which never answers SAVE_TARGETS) leaves out the first target it
// copied when it offers them again: with TIMESTAMP first that costs nothing, where with image/png
// first the picture was gone after quit. Empty when a format is one that Qt itself answers under
// other targets (text, URIs, Qt's own image type): such a content is left to Qt's answer.
//
// copiedTargets(): what such a manager has taken once it holds the whole content. xfce4-clipman
// first takes the picture alone and decodes it for its history (over half a second for a full
// screen), and only then copies every target: the picture alone is no sign of a copy.
//
// HandoverWait: when quitting may stop serving the manager. A manager that answers SAVE_TARGETS
// ends the wait with its answer. One that copied the whole content ends it once its client has
// been quiet for `settleMs` (counted from the request at the earliest), so that a transfer still
// running, INCR steps included, is done. Nothing waits past `deadlineMs` after the request.
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace quarlo {

namespace HandoverRules {

QList<QByteArray> advertisedTargets(const QStringList &formats);

QList<QByteArray> copiedTargets(const QStringList &formats);

struct HandoverWait {
    qint64 requestedMs = 0;
    qint64 settleMs = 100;
    qint64 deadlineMs = 600;

    bool answered = false;      // the manager replied to SAVE_TARGETS
    bool copied = false;        // its client took every one of copiedTargets()
    qint64 lastActivityMs = -1; // its client's last request or INCR step, -1 when none

    bool finished(qint64 nowMs) const;
};

} // namespace HandoverRules

} // namespace quarlo
