#pragma once
// The "about" section: the program's version and its name.
#include <QGroupBox>

class AboutSectionView : public QGroupBox {
    Q_OBJECT
public:
    explicit AboutSectionView(QWidget *parent = nullptr);

    // The version shown: the one the build stamped, unchanged, or "1.0" when none (or an empty one) was
    // stamped.
    static QString versionText(const char *stamped);
    static QString versionText();
};
