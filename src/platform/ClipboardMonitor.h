#pragma once
// A change counter for the clipboard selection: it counts every QClipboard::changed(Clipboard),
// which Qt emits for our own writes and for other programs' writes alike, also while a nested
// event loop runs. Create it before the first capture so no change is missed.
#include <QObject>

class ClipboardMonitor : public QObject {
    Q_OBJECT
public:
    explicit ClipboardMonitor(QObject *parent = nullptr);

    quint64 changeCount() const { return m_changeCount; }

private:
    quint64 m_changeCount = 0;
};
