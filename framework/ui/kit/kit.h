#pragma once

// The themed widgets from which templates are made. Each maker adds a named child to a node and
// returns the component that a panel keeps:
//
//     void buildShop(Node& root) {
//         auto& shop = root.add<ShopUI>();
//         Node& card = kit::dialogCard(root, {.height = 600, .title = kit::key("shopui_title"), .hasClose =
//         true}); shop.lOffer = kit::bodyText(card, "lOffer", kit::cardBody); shop.btnWatch =
//         kit::button(kit::buttonRow(card), "btnWatch", theme::video, {},
//                                     {.title = kit::key("shopui_btn_watch_video"), .icon = "icon_video"});
//     }

#include "framework/ui/kit/basics.h"
#include "framework/ui/kit/buttons.h"
#include "framework/ui/kit/dialogs.h"
#include "framework/ui/kit/indicators.h"
#include "framework/ui/kit/scrolling.h"
#include "framework/ui/kit/theme.h"
