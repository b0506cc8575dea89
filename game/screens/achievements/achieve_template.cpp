/*
 * Builds the node tree of the reward reveal and stores the nodes and widgets in AchieveUI, which
 * later moves and fills them. The slots are bare nodes that merely mark where rewards land. The
 * items are not built here: the panel makes them from the template, through buildItem.
 */
#include "engine/effects/animator.h"
#include "engine/widgets/grid_layout.h"
#include "framework/ui/animation/particle_groups.h"
#include "game/screens/achievements/achieve_item.h"
#include "game/screens/achievements/achieve_ui.h"
#include "game/screens/effects/particles.h"
#include "game/screens/templates.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

namespace {

constexpr int kSlotsPerRow = 3;
constexpr int kSlotCount = 6;
constexpr Vec2 kItemSize{180, 210};
constexpr Vec2 kSlotPitch{210, 240};

void buildItem(Node& node) {
    auto& item = node.setSizeDelta(kItemSize).add<AchieveBtnScript>();
    // The negative insets let the glow reach 60 units past the item's edges, and the paper added
    // next covers its middle.
    item.effectObj = &kit::image(node, "effectObj", "glow", Insets::all(-60), theme::gold)->node();
    item.effectAnimator = &item.effectObj->add<Animator>();
    kit::shape(node, "paper", "rounded_large", theme::cream);
    item.icoSprite = kit::image(node, "icoSprite", "", {anchor::top, {0, -80}, Vec2{112}});
    item.tvCount = kit::text(node, "tvCount", theme::title.sized(44), kit::bottomBand(12, 56, 12));
}

}  // namespace

void buildAchievements(Node& root) {
    auto& panel = root.add<AchieveUI>();
    kit::backdrop(root, theme::night.withAlpha(0.86f));
    // Added before the front group, so that btnClaimAll, which comes later, lies over it.
    panel.btnMakeFaster = kit::bareButton(root, "btnMakeFaster");

    Node& confetti = kit::group(root, "particleConfeti", {anchor::top, {0, 20}});
    panel.particleConfeti = &confetti.add<VelqoStartStopParticleScript>();
    panel.particleConfeti->particles = {
        &confetti.add<ParticleSystem>(particles::confettiRain(root.size().x, 3))};

    // Only the texts and the button grow in: the slots must stand still for the items to be aimed at them.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Column -1 to 1, and row 0 or -1. Slot 0 lands at (-210, 150), and slot 4, with cell (0,
        // -1), at (0, -90).
        const Vec2 cell{slot % kSlotsPerRow - 1, -(slot / kSlotsPerRow)};
        // The order matters: the reward at index n flies to the slot at index n.
        panel.objectPositionsList.push_back(
            &kit::group(root, "slot", {anchor::center, cell * kSlotPitch + Vec2{0, 150}}));
    }
    panel.startPosition = &kit::group(root, "startPosition", {anchor::center, {0, -400}});
    panel.gridLayout = &kit::group(root, "gridLayout").add<GridLayout>();
    panel.gridLayout->cellSize = kItemSize;
    // The panel instantiates this until it has one item for each slot.
    panel.oneAchieveItem = {"oneAchieveItem", buildItem};

    Node& front = kit::group(root, AchieveUI::kMainPanelName);
    panel.lCustomText =
        kit::text(front, "lCustomText", theme::display.sized(68), {anchor::center, {0, 420}, {680, 100}});
    panel.objThankYouForSupport =
        &kit::text(front, "objThankYouForSupport", theme::body.light(), {anchor::center, {0, 330}, {680, 70}},
                   kit::key("achieveui_thank_you"))
             ->node();
    panel.btnClaimAll = kit::button(front, "btnClaimAll", theme::primary, {anchor::center, {0, -380}},
                                    {.title = kit::key("global_dialog_btn_claim")});
}

}  // namespace ombrila
