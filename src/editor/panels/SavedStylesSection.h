#pragma once
// Section "Styles" (the fourth tab): the user's saved styles, each with a small preview of the
// style on this capture. A click applies a style (one undo step); each row's menu renames it,
// marks it "Use for New Captures" (at most one style is marked; new editors open with it) or
// deletes it. "Save Style…" stores the current style under a name; a name already taken gets a
// number, so no saved style is ever replaced by accident. Every change is saved to Styles.json
// at once; the list follows saves made elsewhere (the store's savedStylesChanged).
//
// Object names: "saveStyle.button", "savedStyle.<index>" (the rows, in saved order),
// "savedStyle.<index>.menu" (each row's menu button; actions "savedStyle.rename",
// "savedStyle.forNewCaptures", "savedStyle.delete"), "savedStyles.empty" (the empty-list note).
#include "editor/panels/PanelSection.h"
#include "settings/SavedStylesStore.h"
#include <QList>
#include <functional>

namespace quarlo {

class ScreenshotEditorViewModel;
class SavedStyleRow;

class SavedStylesSection : public PanelSection {
    Q_OBJECT
public:
    // Asks for a style name: dialog title, text shown first; an empty string when cancelled.
    using NamePrompt = std::function<QString(QWidget *parent, const QString &title, const QString &initial)>;
    // The prompt every section uses (a dialog unless replaced, e.g. by tests).
    static NamePrompt &namePrompt();

    // `store` is the application's; it outlives the section.
    SavedStylesSection(ScreenshotEditorViewModel *model, SavedStylesStore &store, QWidget *parent = nullptr);

    const SavedStyles &styles() const { return m_styles; }
    void saveCurrentStyle();
    void applyStyle(qsizetype index);
    void renameStyle(qsizetype index);
    void toggleForNewCaptures(qsizetype index);
    void deleteStyle(qsizetype index);

    // The next name free among `styles` for `wanted` ("Blog", "Blog 2", "Blog 3", ...).
    static QString uniqueName(const SavedStyles &styles, const QString &wanted, qsizetype except = -1);

private:
    void reload();
    void rebuildRows();
    void commit();
    void renderNextPreview();
    ScreenshotStyleConfig previewStyle(const SavedStyle &saved) const;

    ScreenshotEditorViewModel *m_model;
    SavedStylesStore &m_store;
    SavedStyles m_styles;
    QWidget *m_rows = nullptr;
    QList<SavedStyleRow *> m_rowWidgets;
    bool m_saving = false;
};

} // namespace quarlo
