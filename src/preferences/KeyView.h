#pragma once
// One key cap: a 48 x 48 rounded square with the text drawn verbatim in bold; longer names
// ("Page Down") are shrunk to fit the same square. The Control sign "⌃" is drawn as a chevron
// rather than taken from the font.
#include <QWidget>

namespace quarlo {

class KeyView : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 48;

    explicit KeyView(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace quarlo
