/*
 * Checks the splitter and the bordered panel. SplitLayout lays a 50-pixel panel, a 3-pixel
 * splitter and a client panel along any side of a 200-pixel panel. Each drag case moves the
 * splitter by a delta and reads both neighbours' sizes and the OnMoved count. The panel tests read
 * how a single border and a raised outer bevel shrink the client area and move aligned children.
 */
#include "vcl/extctrls.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// A 200 x 200 panel without bevels holding, in this order along one side, the
// sized panel (50 wide or high), the splitter (3) and a client-aligned panel.
struct SplitLayout {
    explicit SplitLayout(TAlign side)
    {
        outer.SetBevelOuter(bvNone);
        outer.SetBounds(0, 0, 200, 200);
        const bool vertical = side == alTop || side == alBottom;
        const bool leading = side == alTop || side == alLeft;
        // On a trailing side (bottom or right) the sized panel takes 150..200 and the splitter
        // 147..150, leaving 0..147 for the client.
        const int sizedAt = leading ? 0 : 150;
        const int splitterAt = leading ? 50 : 147;
        if (vertical) {
            sized.SetBounds(0, sizedAt, 200, 50);
            splitter.SetBounds(0, splitterAt, 200, 3);
        } else {
            sized.SetBounds(sizedAt, 0, 50, 200);
            splitter.SetBounds(splitterAt, 0, 3, 200);
        }
        // The sized panel is parented before the splitter, and the drag test asserts that the
        // splitter takes it as its sized control.
        for (TControl* c : {static_cast<TControl*>(&sized), static_cast<TControl*>(&splitter)}) {
            c->SetAlign(side);
            c->SetParent(&outer);
        }
        client.SetAlign(alClient);
        client.SetParent(&outer);
        // The minimum holds on both neighbours, so the sized extent stays within 20..177, since
        // 200 - 3 - 20 = 177.
        splitter.SetMinSize(20);
        splitter.OnMoved = [this](TObject*) { ++moves; };
    }
    int SizedExtent() const { return splitter.Align() == alTop || splitter.Align() == alBottom ? sized.Height() : sized.Width(); }
    int ClientExtent() const { return splitter.Align() == alTop || splitter.Align() == alBottom ? client.Height() : client.Width(); }

    TPanel outer{nullptr};
    TPanel sized{nullptr};
    TSplitter splitter{nullptr};
    TPanel client{nullptr};
    int moves = 0;
};

// On a trailing side a positive delta shrinks the panel: alBottom +20 gives 30 and a client of
// 167. A drag past a limit stops at it, so alLeft -45 gives 20 instead of 5. A zero delta reports
// no move.
TEST(Splitter, ADragSizesTheNeighbourWithinTheMinimumsAndReportsAMove)
{
    const struct {
        TAlign side;
        int delta;
        int size;
        int moves;
    } cases[] = {
        {alTop, 20, 70, 1},     {alTop, -100, 20, 1},  {alTop, 500, 177, 1},  {alTop, 0, 50, 0},
        {alLeft, 30, 80, 1},    {alLeft, -45, 20, 1},  {alBottom, -20, 70, 1}, {alBottom, 20, 30, 1},
        {alRight, -500, 177, 1}, {alRight, 5, 45, 1},
    };
    for (const auto& c : cases) {
        SplitLayout layout(c.side);
        ASSERT_EQ(layout.splitter.SizedControl(), &layout.sized) << c.side;
        layout.splitter.UserMove(c.delta);
        EXPECT_EQ(layout.SizedExtent(), c.size) << c.side << " " << c.delta;
        EXPECT_EQ(layout.ClientExtent(), 200 - 3 - c.size) << c.side << " " << c.delta;
        EXPECT_EQ(layout.moves, c.moves) << c.side << " " << c.delta;
    }
}

TEST(Splitter, AMoveThatChangesNothingIsNoMove)
{
    SplitLayout layout(alTop);
    layout.splitter.UserMove(-100);
    // The first move already stopped at the minimum of 20, so this one changes nothing and adds no
    // OnMoved call.
    layout.splitter.UserMove(-1);
    EXPECT_EQ(layout.moves, 1);
}

// Left, top, width and height.
using Place = std::array<int, 4>;

Place Bounds(const TControl& c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

TEST(Panel, ASingleBorderTakesTwoPixelsOnEachSide)
{
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 491, 24);
    panel.SetBorderStyle(bsSingle);
    // A single border costs 2 pixels per side: 491 - 4 = 487 and 24 - 4 = 20.
    const TRect client = panel.ClientRect();
    EXPECT_EQ(client.Left, 0);
    EXPECT_EQ(client.Top, 0);
    EXPECT_EQ(client.Width(), 487);
    EXPECT_EQ(client.Height(), 20);
}

// The children's places count from inside the border, whether the form gives
// them or the alignment does.
TEST(Panel, ChildrenOfABorderedPanelStandInsideTheBorder)
{
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 491, 24);
    panel.SetBorderStyle(bsSingle);
    TPanel top(nullptr);
    top.SetParent(&panel);
    top.SetBounds(0, 0, 100, 8);
    top.SetAlign(alTop);
    TPanel rest(nullptr);
    rest.SetParent(&panel);
    rest.SetAlign(alClient);
    EXPECT_EQ(Bounds(top), (Place{0, 0, 487, 8}));
    EXPECT_EQ(Bounds(rest), (Place{0, 8, 487, 12}));
    // A raised bevel moves the children one more pixel inward, giving widths of 487 - 2 = 485. The
    // client-aligned panel gets 20 - 2 - 8 = 10, and alTop overrides the top panel's own width of
    // 100.
    panel.SetBevelOuter(bvRaised);
    EXPECT_EQ(Bounds(top), (Place{1, 1, 485, 8}));
    EXPECT_EQ(Bounds(rest), (Place{1, 9, 485, 10}));
}

}  // namespace
