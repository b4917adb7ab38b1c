/*
 * Keeps the map's clips in step with the world state and turns taps into pop-ups. The constructor
 * sorts the skin's children into name-keyed maps, then listens and asks for the state; each reply
 * walks the city rows and the site rows and finds the clips by names built from the ids. A tap
 * goes the other way: the clip's name is turned back into an id, and the id finds the row in the
 * proxy. The tapped city's row is kept in currentCity_, which the invest pop-up uses later.
 */
#include "views/worldmap/WorldMapView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/DisplayObjUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconButton.h"
#include "views/component/IconSeat.h"
#include "views/fight/SliverView.h"
#include "views/worldmap/InvestView.h"
#include "views/worldmap/WorldMapFoodItemView.h"
#include "views/worldmap/WorldMapItemView.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view CITY_PREFIX = "C_";
constexpr std::string_view SITE_PREFIX = "F_";
constexpr std::string_view OVERLAY_PREFIX = "B_";
constexpr std::string_view SITE_BUTTON = "F_2007_";
constexpr std::string_view GOLD_WAR = "goldWarMc";
constexpr std::string_view GOLD_WAR_LABEL = "2012,23018";
// A city clip of the class "world.world_city_" + suffix shows "wrold.world_city_icon_" + suffix.
constexpr std::string_view CITY_CLASS = "world.world_city_";
constexpr std::string_view CITY_PICTURE = "wrold.world_city_icon_";
const platform::Point STAGE_CENTRE{480, 320};

// The world-state row of a city: the columns the map reads.
enum Column : std::size_t { ID = 0, NAME = 1, FACTION = 2, STATE = 16 };
// A food-site row.
enum SiteColumn : std::size_t { SITE_ID = 0, SITE_LABEL = 1, SITE_PLAYER = 2 };

// The icon of a city's state; the states not listed show none. State 5 hides the city.
constexpr int CENTRED_STATE = 1;
constexpr int CLOSED_STATE = 5;
// Tested with "greater than", so state 5 and anything above it opens no pop-up, while state 4
// still does although it shows the lock icon.
constexpr int HIGHEST_OPEN_STATE = 4;
const std::map<int, std::string_view> STATE_ICONS{
    {1, "worldmap.Icon_Def"}, {2, "worldmap.Icon_Att"}, {4, "wordmap.Icon_Lock"}};

// The code of a button's name: the prefix dropped, its first "_" made a comma.
std::string codeOf(std::string_view name, std::string_view prefix) {
    // "C_2003_0003" with the prefix "C_" gives "2003_0003" and then "2003,0003"; a further "_"
    // would stay. The prefix is cut by length without being compared, so the caller must pass a
    // name that starts with it; substr throws when the name is shorter.
    std::string code(name.substr(prefix.size()));
    if (const auto underscore = code.find('_'); underscore != std::string::npos) code[underscore] = ',';
    return code;
}

std::shared_ptr<platform::TextField> fieldOf(const platform::DisplayObject& clip, std::string_view name) {
    const auto* holder = dynamic_cast<const platform::DisplayObjectContainer*>(&clip);
    // Null when the clip holds no children, has no child of that name, or the child is not a text
    // field; setPlain then skips the write.
    return holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName(name)) : nullptr;
}

// Map names and labels are the server's plain text, never markup.
void setPlain(const platform::DisplayObject& clip, std::string_view name, std::string_view text) {
    if (auto field = fieldOf(clip, name)) field->setText(text);
}

void tint(platform::DisplayObject* overlay, const WorldMapView::Transform& transform) {
    // The list holds this one filter, so a new tint takes the place of the last one instead of
    // adding to it.
    if (overlay) overlay->setFilters({std::make_shared<platform::ColorMatrixFilter>(transform)});
}

// The row whose column 0 is the code, if any.
platform::Value rowOf(const platform::Value& rows, const std::string& code) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Ids are compared as text, and the first match wins. No match gives a null value, which
        // both tap handlers test for.
        if (FieldReader::toText(rows[i][0]) == code) return rows[i];
    }
    return {};
}

}  // namespace

WorldMapView::WorldMapView() {
    setView(SKIN_CLASS);
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get())) {
        for (int i = 0; i < skin->numChildren(); ++i) {
            const auto& child = skin->getChildAt(i);
            const std::string& name = child->name();
            auto clip = std::dynamic_pointer_cast<platform::Sprite>(child);
            // The letter may stand anywhere in the name and the tests run in this order, so a name
            // with both "C" and "F" counts as a city. The search is case-sensitive: "goldWarMc"
            // has only a small "c" and falls through all three.
            if (name.find('C') != std::string::npos) {
                if (!clip) continue;
                City city{std::make_unique<IconButton>(clip), nullptr};
                setPlain(*clip, "labelTxt", "");
                city.seat = IconSeat::on(std::dynamic_pointer_cast<platform::Sprite>(clip->getChildByName("iconSeat")));
                // Keyed by the full child name, the same string that drawCity builds from a row's
                // id and onClick gets from the tapped clip.
                citys_.emplace(name, std::move(city));
            } else if (name.find('F') != std::string::npos) {
                if (!clip) continue;
                setPlain(*clip, "labelTxt", "");
                // A site stays hidden until drawSite meets a row for it with a label.
                clip->setVisible(false);
                foods_.emplace(name, std::make_unique<IconButton>(clip));
            } else if (name.find('B') != std::string::npos) {
                // The alpha row of NO_OPEN is all zeros, so an overlay is fully transparent until
                // a row with a known faction tints it.
                tint(child.get(), NO_OPEN);
            }
        }
    }
    if (auto goldWar = dis<platform::Sprite>(GOLD_WAR)) {
        goldWarBtn_ = std::make_unique<IconButton>(goldWar);
        setText(fieldOf(*goldWar, "labelTxt").get(), Language::getLanguage(GOLD_WAR_LABEL));
    }
    // This registration is not taken off after the first reply, so every later world state redraws
    // the map through the same handler.
    listen(GameDefine::EVENT_WORLD_MAP_UPDATA, &WorldMapView::onUpdataWorldMap);
    request(World::FAMILY, World::WORLD_MAP);
}

WorldMapView::~WorldMapView() = default;

platform::DisplayObject* WorldMapView::overlay(const std::string& cityId) const {
    // Null when the skin has no overlay for the city; tint accepts that.
    return dis(CodeName::of(OVERLAY_PREFIX, cityId)).get();
}

void WorldMapView::onUpdataWorldMap() {
    const SystermProxy& proxy = ModelLocator::Instance().systerProxy();
    const platform::Value citys = proxy.worldMapCitysData;
    for (std::size_t i = 0; i < citys.size(); ++i) drawCity(citys[i]);
    const platform::Value foods = proxy.worldMapFoodsData;
    for (std::size_t i = 0; i < foods.size(); ++i) drawSite(foods[i]);
}

void WorldMapView::drawCity(const platform::Value& row) {
    const std::string id = FieldReader::toText(row[ID]);
    platform::DisplayObject* region = overlay(id);
    // Only 0 to 2 choose a tint; for other values the overlay keeps the one it has. With SHILI1 a
    // red of 100 becomes 100 × 0.30859375 + 141, about 172, at half the alpha.
    if (const auto faction = FieldReader::index(row[FACTION], 0, static_cast<std::int32_t>(FACTION_TINTS.size()) - 1)) {
        tint(region, *FACTION_TINTS[static_cast<std::size_t>(*faction)]);
    }
    const auto found = citys_.find(CodeName::of(CITY_PREFIX, id));
    // Comes after the tint, so a region is coloured even when the skin has no button for its city.
    if (found == citys_.end() || !found->second.button->skin()) return;
    const auto& clip = found->second.button->skin();
    setPlain(*clip, "labelTxt", FieldReader::toText(row[NAME]));
    IconSeat* seat = found->second.seat.get();
    // States without an entry in STATE_ICONS, such as 0 and 3, add no picture below, so for them
    // this is the last call the seat gets.
    if (seat) seat->addDis(nullptr);
    const std::int32_t state = FieldReader::toWhole(row[STATE]);
    if (const auto icon = STATE_ICONS.find(state); icon != STATE_ICONS.end() && seat) {
        seat->addDis(ObjectUtils::GetInstanceByClassName(icon->second));
    }
    // Runs on every reply, so a fresh world state moves the map back to this city after the player
    // has dragged it. If several rows are in state 1, the last one decides.
    if (state == CENTRED_STATE) centreOn(*clip);
    // Must stay below the faction tint: the closed look replaces the colour set at the top of this
    // method.
    if (state == CLOSED_STATE) {
        clip->setVisible(false);
        tint(region, NO_OPEN);
    }
}

void WorldMapView::drawSite(const platform::Value& row) {
    const auto found = foods_.find(CodeName::of(SITE_PREFIX, FieldReader::toText(row[SITE_ID])));
    if (found == foods_.end() || !found->second->skin()) return;
    const auto& clip = found->second->skin();
    const std::string label = FieldReader::toText(row[SITE_LABEL]);
    setPlain(*clip, "nameTxt", FieldReader::toText(row[SITE_PLAYER]));
    setPlain(*clip, "labelTxt", label);
    // An empty label leaves the visibility as it was, so a site that has never had one remains
    // hidden.
    if (!label.empty()) clip->setVisible(true);
}

void WorldMapView::centreOn(const platform::DisplayObject& city) {
    const platform::DisplayObject& skin = *dis();
    // The city's position is relative to the skin, so the skin's own offset is added. With the
    // skin at (10, 20) and the city at (300, 200), the point to bring to the stage centre is (310,
    // 220).
    DisplayObjUtils::setPointShowPosition(*this, {skin.x() + city.x(), skin.y() + city.y()}, STAGE_CENTRE, rect());
}

void WorldMapView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const std::string& name = target->name();
    // The name finds the entry, and the pointer test then makes sure the target is that button's
    // clip and not some other object with the same name.
    if (const auto city = citys_.find(name); city != citys_.end() && city->second.button->skin().get() == target) {
        tapCity(*target);
    } else if (const auto site = foods_.find(name);
               site != foods_.end() && site->second->skin().get() == target && name.find(SITE_BUTTON) != std::string::npos) {
        tapSite(*target);
    }
    // A separate test, because the gold-war button is in neither map.
    if (goldWarBtn_ && goldWarBtn_->skin().get() == target) {
        ViewController::Instance().setLevelThirdView(std::make_shared<SliverView>());
    }
}

void WorldMapView::tapCity(const platform::DisplayObject& clip) {
    const platform::Value& citys = ModelLocator::Instance().systerProxy().worldMapCitysData;
    if (citys.isNull()) return;
    // Stored before the checks below, so a tap that opens nothing still replaces the current city,
    // with null when no row matches.
    currentCity_ = rowOf(citys, codeOf(clip.name(), CITY_PREFIX));
    if (currentCity_.isNull() || FieldReader::toWhole(currentCity_[STATE]) > HIGHEST_OPEN_STATE) return;
    WorldMapItemView& popup = *itemWorldMapScreen();
    // Has to come before addIcon, which takes the city's name from the row kept here.
    popup.updata(currentCity_);
    // The picture follows the clip's class, not the row: "world.world_city_3" asks for
    // "wrold.world_city_icon_3", and a class without that prefix asks for ERROR_CLASS.
    const std::string className = ObjectUtils::GetClassName(clip);
    popup.addIcon(ObjectUtils::GetInstanceByClassName(
        className.starts_with(CITY_CLASS) ? std::string(CITY_PICTURE) + className.substr(CITY_CLASS.size())
                                          : std::string(ObjectUtils::ERROR_CLASS)));
    PopWiewController::PopView(itemWorldMapScreen_);
}

void WorldMapView::tapSite(const platform::DisplayObject& clip) {
    const platform::Value& foods = ModelLocator::Instance().systerProxy().worldMapFoodsData;
    if (foods.isNull()) return;
    const platform::Value row = rowOf(foods, codeOf(clip.name(), SITE_PREFIX));
    if (row.isNull()) return;
    WorldMapFoodItemView& popup = *foodItemView();
    popup.showData(row);
    // A copy goes into the pop-up, so the tapped clip keeps its place on the map. The copy is put
    // on frame 1 whatever frame the clip was showing.
    auto picture = ObjectUtils::copy(clip);
    if (auto* frames = dynamic_cast<platform::MovieClip*>(picture.get())) frames->gotoAndStop(1);
    popup.addIcon(picture);
    PopWiewController::PopView(foodItemView_);
}

const std::shared_ptr<WorldMapItemView>& WorldMapView::itemWorldMapScreen() {
    if (!itemWorldMapScreen_) {
        itemWorldMapScreen_ = std::make_shared<WorldMapItemView>();
        ViewController::setCenter(*itemWorldMapScreen_);
    }
    return itemWorldMapScreen_;
}

const std::shared_ptr<WorldMapFoodItemView>& WorldMapView::foodItemView() {
    if (!foodItemView_) {
        foodItemView_ = std::make_shared<WorldMapFoodItemView>();
        ViewController::setCenter(*foodItemView_);
        // The pop-up is shared and could outlive the map, so the callback holds the map's life
        // token and touches `this` only while the token has not expired.
        foodItemView_->_callback = [this, alive = lifeToken()](const std::string& siteId) {
            if (!alive.expired()) giveUpCallback(siteId);
        };
    }
    return foodItemView_;
}

void WorldMapView::showInvestView() {
    if (!investView_) {
        investView_ = std::make_shared<InvestView>();
        ViewController::setCenter(*investView_);
    }
    // Called on each opening, so the offers are asked for anew for the current city. With a null
    // city InvestView::updata returns without a request.
    investView_->updata(currentCity_);
    PopWiewController::PopView(investView_);
}

void WorldMapView::giveUpCallback(const std::string& siteId) {
    const auto found = foods_.find(CodeName::of(SITE_PREFIX, siteId));
    // Changes only the text on screen; the row in the proxy is untouched, and the next world state
    // writes the player name again from its row.
    if (found != foods_.end() && found->second->skin()) setPlain(*found->second->skin(), "nameTxt", "");
}

void WorldMapView::destroy() {
    // The pop-ups go with the map, so that none of their listeners acts for a map that is gone.
    for (auto* popup : {static_cast<BaseView*>(itemWorldMapScreen_.get()), static_cast<BaseView*>(foodItemView_.get()),
                        static_cast<BaseView*>(investView_.get())}) {
        // The three may be null, since each is made on first use.
        if (popup) popup->destroy();
    }
    itemWorldMapScreen_.reset();
    foodItemView_.reset();
    investView_.reset();
    for (auto& [name, city] : citys_) {
        // The seat sits on a child of the button's clip, so it is taken down before the button.
        if (city.seat) city.seat->destroy();
        city.button->destroy();
    }
    citys_.clear();
    for (auto& [name, site] : foods_) site->destroy();
    foods_.clear();
    if (goldWarBtn_) goldWarBtn_->destroy();
    goldWarBtn_.reset();
    currentCity_ = {};
    // The base class comes last, once the buttons and seats built on the skin's children are gone.
    BaskMovieView::destroy();
}

}  // namespace kestoria
