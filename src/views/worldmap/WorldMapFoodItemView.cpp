/*
 * Fills the pop-up of a food site in two steps. showData clears what the last site left and asks
 * for the card by the site id in column 0 of the row; onCard then writes the texts from the system
 * proxy and opens the buttons the card allows. A tap on a button goes to act, which takes the
 * command from the same table entry and the site id from the kept row, not from the card.
 */
#include "views/worldmap/WorldMapFoodItemView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// The buttons in their order on the row, each with its request and the card position that
// opens it.
struct Action {
    const UIShowProtocol* row;
    std::uint32_t command2;
    std::size_t position;
};
// The order must match the Button enum, since act compares the index with RUSH. The card positions
// do not follow that order: Rush opens by card[6], Abandon by card[5].
const std::array<Action, 3> ACTIONS{{{&UIShowProtocol::BTN_Occupy, World::OCCUPY_FARM_SITE, 4},
                                     {&UIShowProtocol::BTN_Rush, World::RUSH_FARM_SITE, 6},
                                     {&UIShowProtocol::BTN_Abandon, World::DROP_FARM_SITE, 5}}};

// The site card (202/32 from field 2 on): name, production, occupier, time as sent.
enum Position : std::size_t { NAME = 0, PRODUCTION = 1, OCCUPIER = 2, TIME = 3 };

constexpr std::string_view PRODUCTION_TEXT = "2012,15008";
constexpr std::string_view TIME_TEXT = "2012,15009";
constexpr std::string_view OCCUPIER_TEXT = "2012,15010";
constexpr std::array<std::string_view, 3> EMPTIED{"food_name_txt", "food_txt", "take_txt"};

}  // namespace

WorldMapFoodItemView::WorldMapFoodItemView() : ItemSceen(SKIN) {
    for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
        buttons_[i] = TextButton::getInstance(*ACTIONS[i].row);
        // Only the index is captured; act looks the command up by it, so the button and its
        // request come from one entry.
        buttons_[i]->onTap([this, i] { act(i); });
        if (iconGroup_) iconGroup_->addItem(buttons_[i]->skin(), BUTTON_GAP);
    }
}

WorldMapFoodItemView::~WorldMapFoodItemView() = default;

void WorldMapFoodItemView::showData(const platform::Value& row) {
    for (const std::string_view name : EMPTIED) setChildText(name, "");
    // The pop-up is used again for other sites, so buttons opened by the last card must not act on
    // the new row before its own card is read.
    for (const auto& button : buttons_) {
        if (button) button->setEnabled(false);
    }
    row_ = row;
    // With no row nothing is requested, and the buttons stay disabled.
    if (row_.isNull()) return;
    listen(GameDefine::EVENT_GET_WORLD_FOOD_DATA, &WorldMapFoodItemView::onCard);
    request(World::FAMILY, World::WORLD_FARM_CARD, platform::Value::array({row_[0]}));
}

void WorldMapFoodItemView::addIcon(const std::shared_ptr<platform::DisplayObject>& picture) {
    if (icon_) icon_->addDis(picture);
}

void WorldMapFoodItemView::onCard() {
    // One card is taken for each showData; later card events are ignored until the next opening
    // registers again.
    unlisten(GameDefine::EVENT_GET_WORLD_FOOD_DATA, &WorldMapFoodItemView::onCard);
    const platform::Value card = ModelLocator::Instance().systerProxy().worldMapFoodItem;
    if (auto name = dis<platform::TextField>("s_name")) name->setText(FieldReader::toText(card[NAME]));
    setChildText("s_production", Language::getLanguage(PRODUCTION_TEXT, {card[PRODUCTION]}));
    // The occupier's name goes into a language text, so its markup characters are escaped first:
    // "a<b" is passed on as "a&lt;b".
    const std::string occupier = platform::HtmlEntities::escape(FieldReader::toText(card[OCCUPIER]));
    setChildText("s_occupier", Language::getLanguage(OCCUPIER_TEXT, {occupier}));
    setChildText("s_time", Language::getLanguage(TIME_TEXT, {FieldReader::toText(card[TIME])}));
    for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
        if (buttons_[i]) buttons_[i]->setEnabled(FieldReader::isTruthy(card[ACTIONS[i].position]));
    }
}

void WorldMapFoodItemView::onClick(platform::MouseEvent& event) {
    // The three buttons answer through their own onTap, which leaves only the close button here.
    if (isClose(event)) hide();
}

void WorldMapFoodItemView::act(std::size_t action) {
    request(World::FAMILY, ACTIONS[action].command2, platform::Value::array({row_[0]}));
    hide();
    // Runs after hide(), so row_ has to survive hiding. Only Rush reports back; the other two
    // actions end with their request.
    if (action == RUSH && _callback) _callback(FieldReader::toText(row_[0]));
}

void WorldMapFoodItemView::destroy() {
    for (auto& button : buttons_) {
        if (button) button->destroy();
        button.reset();
    }
    // Lets go of what the map's callback captured.
    _callback = nullptr;
    row_ = {};
    ItemSceen::destroy();
}

}  // namespace kestoria
