/*
 * Tests a list that shows any number of positions with a small pool of reused items. ListPanel
 * supplies the count, records fills and taps, and passes each position on as the item's data, so a
 * Cell knows what it shows. matchesPlainModel works out independently where every position belongs
 * and compares this with the items. One test runs it against random moves, and the others pin down
 * pool size, scroll targets and the empty cases with exact numbers.
 */
#include <set>

#include "tests/framework/ui/ui_game.h"

namespace ombrila {
namespace {

// Remembers the position it was last filled with; -1 means not filled yet.
class Cell : public KPXButtonBaseScript {
public:
    int shown = -1;

    void updateButton(const std::any& data, int /*position*/) override { shown = std::any_cast<int>(data); }
};

class ListPanel : public VelqoInfinityGridPanel {
public:
    int count = 0;
    int fills = 0;
    std::vector<int> tapped;

    int getCount() override { return count; }
    void onUpdateButton(KPXButtonBaseScript& item, int position) override {
        EXPECT_TRUE(position >= 0 && position < count) << position;
        ++fills;
        // The position serves as both data and id, so a stale item shows up in Cell::shown and in
        // the tapped list.
        item.initAs(position, position, this);
    }
    void onNotifyFromButton(int btnID, int /*actionID*/) override { tapped.push_back(btnID); }

    std::vector<int> shownPositions() const {
        std::vector<int> positions;
        for (const KPXButtonBaseScript* item : gridPanel->items()) {
            if (item->node().isActive()) positions.push_back(static_cast<const Cell*>(item)->shown);
        }
        // Reused items keep their order in the pool and not on screen, hence the sort.
        std::ranges::sort(positions);
        return positions;
    }
    float scrolled() const {
        const Vec2 position = gridPanel->getParentContentRectPos();
        // Scrolling on moves the content left in a horizontal list and up in a vertical one; the
        // sign turns both into a growing distance.
        return gridPanel->isHorizontal ? -position.x : position.y;
    }
};

ListPanel& showList(UiGame& game, int count, const kit::ListOptions& options = {}) {
    auto& list = game.panel<ListPanel>("List", [=](ListPanel& panel, Node& root) {
        // The count has to be set before onShow, when the list is filled for the first time.
        panel.count = count;
        kit::recyclingList(panel, root, kit::fill, options, [](Node& item) {
            auto& cell = item.add<Cell>();
            kit::bareButton(item, "btnClick")->addOnClickDelegate([&cell] { cell.notifyParentWithId(0); });
        });
    });
    list.onShow();
    return list;
}

/// Whether every position that reaches into the view is shown by one item, in its own place.
testing::AssertionResult matchesPlainModel(const ListPanel& list, const kit::ListOptions& options) {
    // Index into a Vec2, 1 for y and 0 for x, so that one calculation serves both directions.
    const int along = options.axis == kit::Axis::Vertical ? 1 : 0;
    const float cell = options.cellSize[along];
    const auto startOf = [&](int position) {
        // Integer division: with three items per row, position 7 is in row 2.
        const int row = position / options.itemsPerRow;
        return options.startPadding + cell * static_cast<float>(row);
    };
    std::set<int> shown;
    for (const KPXButtonBaseScript* item : list.gridPanel->items()) {
        if (!item->node().isActive()) continue;
        const int position = static_cast<const Cell*>(item)->shown;
        // Centres the row around 0. Four columns give -1.5, -0.5, 0.5 and 1.5, which at a width of
        // 184 are -276, -92, 92 and 276.
        const float column =
            static_cast<float>(position % options.itemsPerRow) - (options.itemsPerRow - 1) / 2.0f;
        Vec2 expected{column * options.cellSize[1 - along]};
        expected[along] = along == 1 ? -startOf(position) : startOf(position);
        // Spare items outside the view are allowed, but they too need a valid position, no double
        // and the exact place.
        if (position >= list.count || !shown.insert(position).second ||
            item->node().anchoredPosition() != expected) {
            return testing::AssertionFailure() << position << " is stale, doubled or misplaced";
        }
    }
    const float viewEnd = list.scrolled() + list.node().size()[along];
    for (int position = 0; position < list.count && startOf(position) < viewEnd; ++position) {
        // A cell that ends exactly at the upper edge of the view is not visible and may be
        // missing.
        if (startOf(position) + cell > list.scrolled() && !shown.contains(position)) {
            return testing::AssertionFailure() << "a hole at " << position << " of " << list.count;
        }
    }
    return testing::AssertionSuccess();
}

TEST(List, ShowsEveryVisiblePositionOnceWhateverThePlayerDoes) {
    const struct {
        Screen screen;
        kit::ListOptions options;
    } cases[] = {
        {Screen::phone(), {}},
        {Screen::tallPhone(), {.cellSize = {0, 90}}},
        {Screen::phone(), {.cellSize = {0, 120}, .startPadding = 700}},
        {Screen::tallPhone(), {.cellSize = {245, 265}, .itemsPerRow = 3}},
        {Screen::tablet(), {.cellSize = {184, 210}, .itemsPerRow = 4}},
        {Screen::tablet(), {.cellSize = {130, 400}, .axis = kit::Axis::Horizontal}},
        {Screen::phone(), {.cellSize = {200, 300}, .itemsPerRow = 2, .axis = kit::Axis::Horizontal}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        UiGame game{{.screen = row.screen}};
        ListPanel& list = showList(game, 60, row.options);
        // ASSERT_TRUE only leaves this lambda and not the test, which is why the loop below asks
        // HasFailure().
        const auto check = [&] { ASSERT_TRUE(matchesPlainModel(list, row.options)); };
        // The fixed seed repeats the same moves on every run, so a failure can be reproduced.
        Random random{7};
        const auto anyPoint = [&] { return Vec2{random.range(-350.f, 350.f), random.range(-600.f, 600.f)}; };
        for (int move = 0; move < 150 && !testing::Test::HasFailure(); ++move) {
            switch (random.range(0, 8)) {
                // The count changes without any call to the list, which has to notice it by the
                // next frame.
                case 0: list.count = random.range(0, 150); break;
                // Reaches below 0 and past the end on purpose; such targets have to be accepted.
                case 1: list.scrollToPosition(random.range(-5, list.count + 20)); break;
                case 2: list.scrollToPosition(random.range(0, 2) * list.count); break;
                default: game.drag(anyPoint(), anyPoint(), check);
            }
            for (int frames = random.range(1, 15); frames > 0; --frames) {
                game.run.runFrames();
                // Checked after each frame, so a hole that closes again while the list is still
                // moving is caught too.
                check();
            }
        }
    }
}

TEST(List, AHundredThousandPositionsNeedOnlyThePool) {
    UiGame game;
    ListPanel& list = showList(game, 100'000);
    list.gridPanel->setParentContentRectYPos(1000);
    game.run.runFrames();
    // With 200-unit cells after a start of 10, the view from 1000 to 2334 touches positions 4 to
    // 11; 2 and 3 are spare items above it.
    EXPECT_EQ(list.shownPositions(), (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Ten fills for positions 0 to 9 at first, then only 10 and 11 were new.
    EXPECT_EQ(list.fills, 12);
    list.gridPanel->setParentContentRectYPos(986);
    game.run.runFrames();
    EXPECT_EQ(list.fills, 12) << "a move of under 15 units changes nothing";

    list.scrollToPosition(100'000);
    game.run.runFor(1s);
    // The jump leaves no shown position in common, so all ten items are filled once more: 12 + 10.
    EXPECT_EQ(list.fills, 22);
    EXPECT_EQ(list.gridPanel->node().childCount(), 10);
    game.run.tap(list.getObjectAtPos(9)->node());
    EXPECT_EQ(list.tapped, std::vector{99'999});
}

TEST(List, ScrollsToTheRowBeforeAPositionAsFarAsItReaches) {
    UiGame game;
    ListPanel& list = showList(game, 3);
    EXPECT_EQ(list.shownPositions(), (std::vector{0, 1, 2}));
    EXPECT_FALSE(list.mainScrollView->isEnabled());

    // Start padding, 100 rows of 200 and end padding, less the view height of 1334: the farthest
    // scroll, 18,726.
    const float end = 10 + 100 * 200 + 50 - 1334;
    // The target is the start of the row before: for position 20 that is 10 + 19 * 200 = 3810.
    // Position 99 would give 19,610 and is held at the end. Four rows take up 860 units, fit into
    // the view and stay at 0.
    const struct {
        int count;
        int position;
        float scrolled;
    } cases[] = {{3, 2, 0},       {100, 20, 3810}, {100, 0, 0}, {100, 99, end},
                 {100, 500, end}, {2, 1, 0},       {4, 3, 0},   {1, 0, 0}};
    for (const auto& [count, position, scrolled] : cases) {
        list.count = count;
        list.scrollToPosition(position);
        game.run.runFrames();
        EXPECT_NEAR(list.scrolled(), scrolled, 0.01) << position << " of " << count;
        EXPECT_TRUE(matchesPlainModel(list, {}));
    }

    list.count = 0;
    list.resetPosition();
    // An empty list still has its paddings, 10 + 50.
    EXPECT_EQ(list.gridPanel->getTotalSize(), 60);
    EXPECT_FALSE(list.mainScrollView->isEnabled());
}

TEST(List, ATemplateWithoutAnItemLeavesItEmpty) {
    UiGame game;
    auto& list = game.panel<ListPanel>("List", [](ListPanel& panel, Node& root) {
        panel.count = 5;
        kit::recyclingList(panel, root, kit::fill, {}, [](Node&) {});
    });
    list.onShow();
    list.resetPosition();
    game.run.runFrames();
    // The item builder adds no KPXButtonBaseScript, so the list reports this and fills nothing,
    // although the count is 5.
    EXPECT_TRUE(game.console.has("btnBaseScript is not an instance of KPXButtonBaseScript"));
    EXPECT_EQ(list.fills, 0);
}

}  // namespace
}  // namespace ombrila
