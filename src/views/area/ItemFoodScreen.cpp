/*
 * Answers taps on a farm's card: closing it, fighting for the field or giving it up. The showing
 * is left to OccupiedCard, which gets its column numbers from the constructor, and this class adds
 * the two commands. Occupying hides the card and leaves the rest to the fight chain; abandoning
 * puts a question first.
 */
#include "views/area/ItemFoodScreen.h"

#include "classes/GameDefine.h"
#include "classes/ViewController.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/fight/FightChain.h"

#include <memory>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view ABANDON_QUESTION = "2012,15114";

}  // namespace

// A farm row: field, farm id, production, occupier, occupier's level, end of occupation.
ItemFoodScreen::ItemFoodScreen() : OccupiedCard(SKIN, {1, 2, 3, 4, 5}, 6) {}

void ItemFoodScreen::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    // A tap on food_rushBtn has the same effect as the close button.
    if (isClose(event) || (target && target->name() == "food_rushBtn")) {
        hide();
        return;
    }
    const TextButton* button = buttonAt(event);
    if (!button) return;
    const std::string name = button->skin()->name();
    // The id is copied now, because the question may be answered after the card has moved on to
    // another farm.
    const std::string farm = id();
    if (name == UIShowProtocol::BTN_Occupy.iconName()) {
        hide();
        FightChain::instance().attack(World::FAMILY, World::TAKE_FOOD, platform::Value::array({farm}),
                                      GameDefine::EVENT_TAKE_FOOD_SUCESS, [] {
                                          // The way back goes through the main view and then to 0,
                                          // the farms; the mine card passes 1.
                                          ViewController::Instance().showMain();
                                          ViewController::Instance().showAreaFoodView(0);
                                      });
    } else if (name == UIShowProtocol::BTN_Abandon.iconName()) {
        const std::weak_ptr<void> alive = lifeToken();
        AlertController::show(Language::getLanguage(ABANDON_QUESTION), "", AlertController::YES | AlertController::NO,
                              [this, farm, alive] {
                                  request(World::FAMILY, World::DROP_FOOD, platform::Value::array({farm}));
                                  if (!alive.expired()) hide();
                              });
    }
}

}  // namespace kestoria
