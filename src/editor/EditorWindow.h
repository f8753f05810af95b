#pragma once
// The editor's top-level window: dark, at least 800 x 600, never quitting the program when it
// closes. The close button does not close it by itself: it asks `shouldClose` (the editor window
// controller runs its teardown there) and closes only when that answers true. It raises and
// activates itself once mapped, since the program is usually inactive when the user clicks Edit.
#include <QWidget>
#include <functional>

namespace quarlo {

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget *parent = nullptr);

    // Called on the close button; no callback: the window closes normally.
    std::function<bool()> shouldClose;

    // The root view inside the window (nullptr when removed).
    QWidget *contentView() const { return m_content; }
    // Puts `view` in as the window's only content (the window takes ownership).
    void setContentView(QWidget *view);
    // Removes the content view and deletes it once control returns to the event loop.
    void removeContentView();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content = nullptr;
};

} // namespace quarlo
