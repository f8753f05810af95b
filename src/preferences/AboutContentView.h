#pragma once
// The detail shown for the "About" entry: a form holding the about section.
#include <QWidget>

namespace quarlo {

class AboutContentView : public QWidget {
    Q_OBJECT
public:
    explicit AboutContentView(QWidget *parent = nullptr);
};

} // namespace quarlo
