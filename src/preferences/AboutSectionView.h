#pragma once
// The "about" section: the program's version and its name.
#include <QGroupBox>
#include <QLocale>

namespace quarlo {

class AboutSectionView : public QGroupBox {
    Q_OBJECT
public:
    explicit AboutSectionView(QWidget *parent = nullptr);

    // The version shown: the one the build stamped, unchanged, or "1.0" when none (or an empty one) was
    // stamped.
    static QString versionText(const char *stamped);
    static QString versionText();
    // The version in the digits of `locale`; the dots between its numbers stay dots, as a version
    // is no decimal number.
    static QString localizedVersion(const QString &version, const QLocale &locale = QLocale());
};

} // namespace quarlo
