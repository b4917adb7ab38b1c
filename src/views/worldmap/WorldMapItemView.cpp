/*
 * Shows a city's world-state row as figures and buttons, and carries out the button that is
 * tapped. updata must come first: it keeps the row that addIcon and act read later, and it
 * rebuilds the buttons, whose enabled state comes from that row. Each button hands its icon name
 * to act, which picks the request or the view to open. Migrating ends later, in onMigrated, when
 * the success event arrives after the pop-up has been hidden.
 */
#include "views/worldmap/WorldMapItemView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/worldmap/WorldMapView.h"

#include <array>

namespace kestoria {

using namespace CommandCodes;

namespace {

enum Column : std::size_t { ID = 0, NAME = 1, FACTION = 2 };

constexpr std::string_view FACTION_TEXT = "2012,15001";

// A figure of the city: the field, its text and the column that fills "{0}", with "%" after it
// for a percentage.
struct Figure {
    std::string_view field;
    std::string_view text;
    std::size_t column;
    bool percent;
};
// The column numbers point into the same row as ID, NAME and FACTION. A value of 85 in column 7 is
// written as "85%", while 85 in column 9 stays "85".
constexpr std::array<Figure, 7> FIGURES{{{"s_priceLevel", "2012,15002", 7, true},
                                         {"s_trait", "2012,15003", 5, false},
                                         {"s_prosperity", "2012,15004", 4, false},
                                         {"s_factionShare", "2012,15005", 6, true},
                                         {"s_levelCap", "2012,15006", 9, false},
                                         {"s_pvpUnitLoseRate", "2012,15007", 10, true},
                                         {"s_migrating", "2012,15076", 17, false}}};

// The four actions, left to right, each open when its column is true.
struct Action {
    const UIShowProtocol* row;
    std::size_t column;
};
// Unlike the figures, these columns are read only as true or false. The icon names of the four
// must differ, because act tells the buttons apart by them.
const std::array<Action, 4> ACTIONS{{{&UIShowProtocol::BTN_Enter, 11},
                                     {&UIShowProtocol::BTN_Migrate, 12},
                                     {&UIShowProtocol::BTN_Invest, 14},
                                     {&UIShowProtocol::BTN_Rwar, 15}}};

// Shared by Enter on the player's own city and by the end of a migration. It reads the proxy at
// the moment of the call, so it follows a home that has just changed.
void openHomeRegion() {
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    ViewController::Instance().showAreaCityView(player.AreaId, player.blockId);
}

}  // namespace

WorldMapItemView::WorldMapItemView() : ItemSceen(SKIN) {}

WorldMapItemView::~WorldMapItemView() = default;

void WorldMapItemView::updata(const platform::Value& row) {
    row_ = row;
    // updata runs again for each tapped city on the same pop-up; without this the second city
    // would add four more buttons beside the first four.
    if (iconGroup_) iconGroup_->removeAllItem();
    std::string faction;
    // The upper bound is the last place in nations, so three nations would allow 0 to 2. When no
    // index comes back, the faction text is filled with an empty string.
    if (const auto index = FieldReader::index(row_[FACTION], 0, static_cast<std::int32_t>(SystermProxy::nations.size()) - 1)) {
        faction = Language::getLanguage(SystermProxy::nations[static_cast<std::size_t>(*index)]);
    }
    Language::setTxtByLanID(dis<platform::TextField>("s_faction").get(), FACTION_TEXT, {faction});
    for (const Figure& figure : FIGURES) {
        const std::string value = FieldReader::toText(row_[figure.column]) + (figure.percent ? "%" : "");
        Language::setTxtByLanID(dis<platform::TextField>(figure.field).get(), figure.text, {value});
    }
    if (!iconGroup_) return;
    for (const Action& action : ACTIONS) {
        auto button = TextButton::getInstance(*action.row);
        button->setEnabled(FieldReader::isTruthy(row_[action.column]));
        // The callback owns a copy of the name, so it does not depend on storage behind iconName()
        // when the tap comes.
        button->onTap([this, name = std::string(action.row->iconName())] { act(name); });
        // The button is moved into the group, so its state and callback are set before this line
        // and it must not be used after it.
        iconGroup_->addItem(std::move(button), BUTTON_GAP);
    }
}

void WorldMapItemView::addIcon(const std::shared_ptr<platform::DisplayObject>& picture) {
    // The name comes from the kept row, not from the picture, so a call before updata would show
    // the name of the city before.
    if (auto name = dis<platform::TextField>("city_name")) name->setText(FieldReader::toText(row_[NAME]));
    if (icon_) icon_->addDis(picture);
}

void WorldMapItemView::onClick(platform::MouseEvent& event) {
    if (isClose(event)) hide();
}

void WorldMapItemView::act(std::string_view name) {
    auto* app = GameApp::Instance();
    if (!app) return;
    // Read once at the start, so the branches that hide first still work with the city that was
    // tapped.
    const platform::Value city = row_[ID];
    if (name == UIShowProtocol::BTN_Enter.iconName()) {
        hide();
        // Compared as text. The player's own city opens at the block where the player lives;
        // another city opens at block 1.
        if (FieldReader::toText(city) == ModelLocator::Instance().playerProxy().AreaId) {
            openHomeRegion();
        } else {
            ViewController::Instance().showAreaCityView(FieldReader::toText(city), 1);
        }
    } else if (name == UIShowProtocol::BTN_Migrate.iconName()) {
        // Registered before the request, and left in place when the pop-up hides, since the
        // success event may come later.
        listen(GameDefine::EVENT_MIGRATE_SUCESS, &WorldMapItemView::onMigrated);
        request(World::FAMILY, World::MIGRATE, platform::Value::array({city}));
        request(Player::FAMILY, Player::RUNNING_EVENTS);
        hide();
    } else if (name == UIShowProtocol::BTN_Invest.iconName()) {
        // The invest pop-up belongs to the map, which fills it from its own current city. If the
        // second-level view is not a world map, the cast gives null and this pop-up just closes.
        if (auto* map = dynamic_cast<WorldMapView*>(app->viewController().levelSecondView().get())) {
            map->showInvestView();
        }
        hide();
    } else if (name == UIShowProtocol::BTN_Rwar.iconName()) {
        hide();
        request(World::FAMILY, World::REGION_WAR, platform::Value::array({city}));
    }
}

// The home region as the player's status holds it now: the migration's status push came first.
void WorldMapItemView::onMigrated() {
    // One migration opens the region once; a later success event does nothing until Migrate is
    // tapped again.
    unlisten(GameDefine::EVENT_MIGRATE_SUCESS, &WorldMapItemView::onMigrated);
    openHomeRegion();
}

void WorldMapItemView::destroy() {
    row_ = {};
    ItemSceen::destroy();
}

}  // namespace kestoria
