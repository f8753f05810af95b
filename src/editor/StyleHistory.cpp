#include "editor/StyleHistory.h"

namespace quarlo {

namespace {
ScreenshotStyleConfig withZoom(ScreenshotStyleConfig config, double zoom) {
    config.zoom = zoom;
    return config;
}
} // namespace

bool StyleHistory::sameStyle(const ScreenshotStyleConfig &a, const ScreenshotStyleConfig &b) {
    return a.zoom == b.zoom ? a == b : withZoom(a, b.zoom) == b;
}

void StyleHistory::push(std::vector<ScreenshotStyleConfig> &stack, const ScreenshotStyleConfig &config) {
    stack.push_back(config);
    if (stack.size() > m_limit)
        stack.erase(stack.begin(), stack.begin() + std::ptrdiff_t(stack.size() - m_limit));
}

void StyleHistory::recordChange(const ScreenshotStyleConfig &before, const ScreenshotStyleConfig &after) {
    if (sameStyle(before, after))
        return;
    if (inGroup() && m_groupHasStep)
        return; // the group's step already holds the record from before the group
    push(m_undo, before);
    m_redo.clear();
    if (inGroup())
        m_groupHasStep = true;
}

void StyleHistory::beginGroup() {
    if (m_groupDepth++ == 0)
        m_groupHasStep = false;
}

void StyleHistory::endGroup(const ScreenshotStyleConfig &current) {
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    // A slider dragged away and back to where it was: nothing to undo.
    if (m_groupHasStep && !m_undo.empty() && sameStyle(m_undo.back(), current))
        m_undo.pop_back();
    m_groupHasStep = false;
}

std::optional<ScreenshotStyleConfig> StyleHistory::undo(const ScreenshotStyleConfig &current) {
    if (inGroup()) {
        m_groupDepth = 1;
        endGroup(current);
    }
    if (m_undo.empty())
        return std::nullopt;
    const ScreenshotStyleConfig previous = withZoom(m_undo.back(), current.zoom);
    m_undo.pop_back();
    push(m_redo, current);
    return previous;
}

std::optional<ScreenshotStyleConfig> StyleHistory::redo(const ScreenshotStyleConfig &current) {
    if (inGroup()) {
        m_groupDepth = 1;
        endGroup(current);
    }
    if (m_redo.empty())
        return std::nullopt;
    const ScreenshotStyleConfig next = withZoom(m_redo.back(), current.zoom);
    m_redo.pop_back();
    push(m_undo, current);
    return next;
}

void StyleHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    m_groupDepth = 0;
    m_groupHasStep = false;
}

} // namespace quarlo
