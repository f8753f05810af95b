#pragma once
// One row of the permissions section: icon, title, and either a green check (granted) or an
// "allow" button (missing).
#include <QFrame>

class QLabel;
class QPushButton;

namespace quarlo {

class PermissionRowView : public QFrame {
    Q_OBJECT
public:
    PermissionRowView(const QString &symbol, const char *titleKey, QWidget *parent = nullptr);

    void setGranted(bool granted);
    bool isGranted() const { return m_granted; }
    QPushButton *allowButton() const { return m_allow; }

Q_SIGNALS:
    void allowClicked();

private:
    bool m_granted = false;
    QLabel *m_check = nullptr;
    QPushButton *m_allow = nullptr;
};

} // namespace quarlo
