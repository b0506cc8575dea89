#include "framework/ui/kit/kit.h"
#include "game/board/board_template.h"

namespace ombrila {
namespace {

constexpr Insets kGridInsets{18, 8, 24, 0};
/// How far a tile's sprite reaches beyond the tile, for its shadow, as a share of the tile.
constexpr float kShadowShare = 0.125f;
constexpr kit::Place kStarPlace{anchor::center, {0, 3}, {68, 68}};
constexpr kit::Place kVideoPlace{anchor::center, {0, 1}, {66, 55}};

/// One quad holds the tile, its lip and its shadow, which keeps a grid of 144 cheap to draw.
Image* addTile(Node& body, std::string name, std::string_view sprite) {
    Image* tile = kit::shape(body, std::move(name), sprite, theme::white);
    tile->node().setAnchors(Vec2{-kShadowShare}, Vec2{1 + kShadowShare});
    return tile;
}

void addMarks(OneGridItemScript& cell, BoardHost& host) {
    cell.marks =
        &kit::group(*cell.body, "marks", {anchor::center, {0, 0}, Vec2{OneGridItemScript::kMarksSide}});
    cell.iconStarMark = &kit::image(*cell.marks, "iconStarMark", "star", kStarPlace)->node();
    cell.effectStarShine = host.addShine(*cell.iconStarMark);
    cell.adsHelpPicture = kit::image(*cell.marks, "adsHelpMark", "video_mark", kVideoPlace);
    cell.adsHelpMark = &cell.adsHelpPicture->node();
    cell.adsEffectShine = host.addShine(*cell.adsHelpMark);
}

void buildCell(Node& root, BoardHost& host, GameMapScript& grid) {
    auto& cell = root.add<OneGridItemScript>(host, grid);
    cell.body = &kit::group(root, "body");
    cell.btnClickable = &cell.body->add<VelqoButton>();
    // A dip would cut short the growing of a cell, and shake a letter that is on its way to it.
    cell.btnClickable->disableAnimation();
    cell.btnClickable->addOnClickDelegate([&cell] { cell.onClickOnLetter(); });

    cell.background = addTile(*cell.body, "background", "cell_closed");
    cell.normalTexture = cell.background->picture;
    cell.selectedTexture = Picture::sprite("cell_open");
    cell.normalColor = theme::white;
    cell.markOverlay = addTile(*cell.body, "markOverlay", "cell_open");
    addMarks(cell, host);
    cell.lLabelBought = kit::text(*cell.body, "lLabelBought", theme::title, kit::Place{});
    cell.movableLetter = addFlyingLetter(*cell.body, "lLabel", grid);
    cell.lLabel = cell.movableLetter->lLetter;
}

}  // namespace

GameMapScript* buildGrid(BoardHost& host, Node& gridArea) {
    Node& cells = kit::group(gridArea, "gridParentForChild", kGridInsets);
    auto& grid = cells.add<GameMapScript>(host);
    grid.gridParentForChild = &cells;
    grid.oneItem = {"oneItem", [&host, &grid](Node& root) { buildCell(root, host, grid); }};
    return &grid;
}

}  // namespace ombrila
