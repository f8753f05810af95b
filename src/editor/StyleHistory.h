#pragma once
// The undo history of one editor: the style records the user can go back and forth between.
// A plain value with no widgets, so every rule below is a table test away.
//
// Guarantees:
// - One step per change handed to recordChange, except inside a group (beginGroup ... endGroup),
//   where all changes make one step; a group whose changes cancel out leaves no step.
// - The display zoom is not a style the user composes: a change of zoom alone makes no step, and
//   undo and redo keep the zoom the editor shows now.
// - A new change after an undo drops the redo steps. At most `limit` steps are kept (the oldest
//   go first).
#include "style/ScreenshotStyleConfig.h"
#include <cstddef>
#include <optional>
#include <vector>

namespace quarlo {

class StyleHistory {
public:
    static constexpr std::size_t defaultLimit = 200;

    explicit StyleHistory(std::size_t limit = defaultLimit)
        : m_limit(limit == 0 ? 1 : limit) {}

    // The editor went from `before` to `after`.
    void recordChange(const ScreenshotStyleConfig &before, const ScreenshotStyleConfig &after);

    // Changes until the matching endGroup are one step (a drag, a click, Randomize). Groups nest;
    // the outermost one decides. `current` is the record when the group ends.
    void beginGroup();
    void endGroup(const ScreenshotStyleConfig &current);
    bool inGroup() const { return m_groupDepth > 0; }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    std::size_t undoCount() const { return m_undo.size(); }
    std::size_t redoCount() const { return m_redo.size(); }

    // The record to show instead of `current`, or nothing when there is no step. An open group is
    // closed first.
    std::optional<ScreenshotStyleConfig> undo(const ScreenshotStyleConfig &current);
    std::optional<ScreenshotStyleConfig> redo(const ScreenshotStyleConfig &current);

    void clear();

    // Equal in everything the user composes (all fields but the display zoom).
    static bool sameStyle(const ScreenshotStyleConfig &a, const ScreenshotStyleConfig &b);

private:
    void push(std::vector<ScreenshotStyleConfig> &stack, const ScreenshotStyleConfig &config);

    std::size_t m_limit;
    std::vector<ScreenshotStyleConfig> m_undo; // the records before each step, oldest first
    std::vector<ScreenshotStyleConfig> m_redo; // the records after each undone step, latest last
    int m_groupDepth = 0;
    bool m_groupHasStep = false;
};

} // namespace quarlo
