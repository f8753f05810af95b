#pragma once
// The one colour dialog of an editor's panels: non-modal, optionally with opacity, reporting every
// change while the user picks. It holds at most one registration (who receives the changes);
// opening it for another field replaces the registration, and closing the dialog drops it, so a
// closed dialog never writes anything. The registration outlives the tab that made it.
#include "style/RgbaColor.h"
#include <QMetaObject>
#include <QObject>
#include <functional>

class QColorDialog;

class ColorPanel : public QObject {
    Q_OBJECT
public:
    explicit ColorPanel(QObject *parent = nullptr);
    ~ColorPanel() override;

    // Drops any registration, shows `initial`, then reports each change to `onChange` while
    // `context` lives; brings the dialog to the front.
    void open(const RgbaColor &initial, bool showsOpacity, QObject *context,
              std::function<void(const RgbaColor &)> onChange);

    bool hasRegistration() const { return bool(m_registration); }
    QColorDialog *dialog();

private:
    void dropRegistration();

    QColorDialog *m_dialog = nullptr;
    QMetaObject::Connection m_registration;
};
