#pragma once
// The one colour dialog of an editor's panels: non-modal, optionally with opacity, reporting
// changes while the user picks. It holds at most one registration (who receives the changes);
// opening it for another field replaces the registration, and closing the dialog drops it, so a
// closed dialog never writes anything. The registration outlives the tab that made it.
//
// Reports are gathered per event-loop turn and carry the dialog's colour at that moment: Qt's
// dialog announces a new colour in two steps (red, green and blue first, opacity second), and the
// half-changed colour in between must not reach the style record.
#include "style/RgbaColor.h"
#include <QObject>
#include <QPointer>
#include <functional>

class QColorDialog;

namespace quarlo {

class ColorPanel : public QObject {
    Q_OBJECT
public:
    explicit ColorPanel(QObject *parent = nullptr);
    ~ColorPanel() override;

    // Drops any registration, shows `initial`, then reports each change to `onChange` while
    // `context` lives; brings the dialog to the front.
    void open(const RgbaColor &initial, bool showsOpacity, QObject *context,
              std::function<void(const RgbaColor &)> onChange);

    bool hasRegistration() const { return bool(m_onChange); }
    QColorDialog *dialog();

private:
    void colorChanged();
    void deliver(quint64 generation);
    void dropRegistration();

    QColorDialog *m_dialog = nullptr;
    QPointer<QObject> m_context;
    std::function<void(const RgbaColor &)> m_onChange;
    quint64 m_generation = 0;
    bool m_pending = false;
};

} // namespace quarlo
