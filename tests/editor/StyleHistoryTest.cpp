#include "editor/StyleHistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quarlo;

namespace {

// A tiny script language over one history: each letter is one action on the editor's record.
//   p  padding += 10 (one change)     z  zoom *= 2 (display only)
//   (  begin a group                  )  end the group
//   u  undo                           r  redo
// The record's padding tells where the editor is; zoom shows what undo keeps.
struct Editing {
    ScreenshotStyleConfig current;
    StyleHistory history{4};

    void change(double padding, double zoom) {
        ScreenshotStyleConfig next = current;
        next.padding = padding;
        next.zoom = zoom;
        history.recordChange(current, next);
        current = next;
    }
    void play(const std::string &script) {
        for (char c : script) {
            switch (c) {
            case 'p':
                change(current.padding + 10, current.zoom);
                break;
            case 'z':
                change(current.padding, current.zoom * 2);
                break;
            case '(':
                history.beginGroup();
                break;
            case ')':
                history.endGroup(current);
                break;
            case 'u':
                if (auto back = history.undo(current))
                    current = *back;
                break;
            case 'r':
                if (auto forward = history.redo(current))
                    current = *forward;
                break;
            }
        }
    }
};

struct Case {
    const char *script;
    double padding; // where the record ends (default 80)
    std::size_t undoSteps;
    std::size_t redoSteps;
};

class StyleHistoryScript : public testing::TestWithParam<Case> {};

TEST_P(StyleHistoryScript, EndsWhereExpected) {
    const Case &c = GetParam();
    Editing run;
    run.play(c.script);
    EXPECT_EQ(run.current.padding, c.padding) << c.script;
    EXPECT_EQ(run.history.undoCount(), c.undoSteps) << c.script;
    EXPECT_EQ(run.history.redoCount(), c.redoSteps) << c.script;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StyleHistoryScript,
    testing::Values(
        // Nothing to undo or redo is a quiet no-op.
        Case{"", 80, 0, 0}, Case{"u", 80, 0, 0}, Case{"r", 80, 0, 0},
        // One step per change, back and forth.
        Case{"pp", 100, 2, 0}, Case{"ppu", 90, 1, 1}, Case{"ppuu", 80, 0, 2}, Case{"ppuuu", 80, 0, 2},
        Case{"ppuur", 90, 1, 1}, Case{"ppuurr", 100, 2, 0},
        // A new change after undo drops what could be redone.
        Case{"ppup", 100, 2, 0}, Case{"ppuupr", 90, 1, 0},
        // Zoom alone is no step, and undo skips over it.
        Case{"z", 80, 0, 0}, Case{"pzu", 80, 0, 1}, Case{"pzzuz", 80, 0, 1},
        // A group (a drag) is one step; nested groups are the outer one; an empty group is nothing.
        Case{"(ppp)", 110, 1, 0}, Case{"(ppp)u", 80, 0, 1}, Case{"p(pp)u", 90, 1, 1},
        Case{"((p)p)u", 80, 0, 1}, Case{"()", 80, 0, 0}, Case{"(z)", 80, 0, 0},
        // Undo inside a group closes it first; the group's changes are that one step.
        Case{"(pp", 100, 1, 0}, Case{"(ppu", 80, 0, 1}, Case{"(ppu)p", 90, 1, 0},
        // At most four steps (this history's limit): the oldest go.
        Case{"pppppp", 140, 4, 0}, Case{"ppppppuuuuu", 100, 0, 4}));

TEST(StyleHistory, GroupThatEndsWhereItBeganLeavesNoStep) {
    Editing run;
    run.play("p(");
    const double start = run.current.padding;
    run.change(start + 30, run.current.zoom);
    run.change(start, run.current.zoom); // a slider dragged away and back
    run.play(")");
    EXPECT_EQ(run.history.undoCount(), 1u);
    run.play("u");
    EXPECT_EQ(run.current.padding, 80);
}

TEST(StyleHistory, UndoAndRedoKeepTheZoomShownNow) {
    Editing run;
    run.play("pzz");
    ASSERT_EQ(run.current.zoom, 400);
    run.play("u");
    EXPECT_EQ(run.current.padding, 80);
    EXPECT_EQ(run.current.zoom, 400);
    run.play("zr");
    EXPECT_EQ(run.current.padding, 90);
    EXPECT_EQ(run.current.zoom, 800);
}

TEST(StyleHistory, RestoresEveryFieldOfTheRecordExactly) {
    ScreenshotStyleConfig before;
    before.backgroundType = BackgroundType::gradient;
    before.backgroundImageURL = QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"));
    before.gradientConfig.noiseAmount = 37.25;
    before.screenshotOffset = {12.5, -3};
    ScreenshotStyleConfig after = before;
    after.backgroundType = BackgroundType::transparent;
    after.backgroundImageURL.reset();
    after.selectedGradientPreset.reset();
    StyleHistory history;
    history.recordChange(before, after);
    const auto back = history.undo(after);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, before);
    const auto forward = history.redo(*back);
    ASSERT_TRUE(forward);
    EXPECT_EQ(*forward, after);
}

} // namespace
