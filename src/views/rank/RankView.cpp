/*
 * Shows a ranking table picked by two tab bars and refilled from server replies. The constructor
 * builds the bars, the table and the place line, subscribes to the ranking event and asks for the
 * first table. From then on a tab click stores the new pair in side_ and upper_, changes the
 * headers and asks again, and onRankData() redraws from the announcement model. Both indexes start
 * at 0, matching the tabs makeBar() selects, so the first request fits what is shown. Teardown is
 * guarded by destroyed_, because both the owner and the skin's removal can reach it.
 */
#include "views/rank/RankView.h"

#include "Global.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/controls/DataProvider.h"
#include "platform/controls/TabButton.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ExpansionList.h"
#include "views/rank/DataListRenderer.h"
#include "views/rank/RankingInfo.h"

#include <array>
#include <string>
#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;
using platform::Value;

constexpr int AFTER_BAR = -1;

struct Bar {
    double x, y, width, height, gap;
};
constexpr Bar SIDE{800, 100, 140, 50, 15};
constexpr Bar UPPER{40, 26, 90, 50, 10};
constexpr double UPPER_PADDING = 5;
constexpr std::array<std::string_view, 2> SCOPES{"2012,24001", "2012,24002"};
constexpr std::array<std::string_view, 7> CATEGORIES{"2012,24003", "2012,24004", "2012,24005", "2012,24006",
                                                     "2012,24007", "2012,24008", "2012,24009"};

constexpr double TABLE_X = 75.85;
constexpr double TABLE_Y = 115.75;
constexpr double TABLE_WIDTH = 652.95;
constexpr double PLACE_X = 240;
constexpr double PLACE_Y = 465;
constexpr double PLACE_WIDTH = 300;
constexpr double TAB_TEXT_SIZE = 16;
constexpr std::uint32_t SELECTED_COLOR = 0xFFFFFF;
constexpr std::uint32_t UNSELECTED_COLOR = 0xFFCC33;

// The column headers of each category: name, guild, figure; the place is always 2012,24014.
struct Headers {
    std::string_view name, guild, figure;
};
// The order must follow CATEGORIES, since the upper bar's index picks from both: tab 1,
// "2012,24004", takes "2012,12025" as its figure header.
constexpr std::array<Headers, 7> HEADERS{{
    {"2012,24011", "2012,24012", "2012,24013"},
    {"2012,24011", "2012,24012", "2012,12025"},
    {"2012,24011", "2012,24012", "2012,10013"},
    {"2012,24011", "2012,24012", "2012,23020"},
    {"2012,11038", "2012,24012", "2012,24013"},
    {"2012,24028", "2012,24031", "2012,24030"},
    {"2012,24011", "2012,24012", "2012,24029"},
}};
constexpr std::string_view PLACE_HEADER = "2012,24014";

platform::TextFormat tabFormat(std::uint32_t color) {
    platform::TextFormat f;
    f.font = Global::DefaultFont();
    f.size = TAB_TEXT_SIZE;
    f.bold = true;
    f.align = platform::TextFormatAlign::Center;
    f.leading = -1;
    f.color = color;
    return f;
}

std::shared_ptr<ExTabBar> makeBar(const Bar& at, bool vertical, std::vector<platform::ListItem> tabs) {
    auto bar = std::make_shared<ExTabBar>();
    if (vertical) bar->setDirection(ExTabBar::VERTICAL);
    bar->setX(at.x);
    bar->setY(at.y);
    bar->setSize(at.width, at.height);
    bar->setDiv(at.gap);
    bar->setTextFormat(tabFormat(UNSELECTED_COLOR));
    bar->setDisabledTextFormat(tabFormat(UNSELECTED_COLOR));
    bar->setSelectedTextFormat(tabFormat(SELECTED_COLOR));
    bar->setDataProvider(std::make_shared<platform::DataProvider>(std::move(tabs)));
    // Selected only after the data provider is set, so that there is a tab to select.
    bar->setSelectedIndex(0);
    return bar;
}

platform::ListItem tab(std::string_view labelId, bool enabled = true) {
    return Value::object({{"label", Language::getLanguage(labelId)}, {"enabled", enabled}});
}

}  // namespace

RankView::RankView() {
    setView(SKIN);
    skin_ = dis();
    // A player without a faction still gets the second scope tab, only disabled, so the side bar's
    // indexes mean the same for everyone.
    const bool inFaction = ModelLocator::Instance().playerProxy().Country != NO_FACTION;
    sideBar_ = makeBar(SIDE, true, {tab(SCOPES[0]), tab(SCOPES[1], inFaction)});
    std::vector<platform::ListItem> categories;
    for (const auto id : CATEGORIES) categories.push_back(tab(id));
    upperBar_ = makeBar(UPPER, false, std::move(categories));
    upperBar_->setTextPadding(UPPER_PADDING);
    // Skins are given as factories because a display object can have only one parent, so each tab
    // needs its own.
    for (const auto state : {platform::TabState::Up, platform::TabState::Over}) {
        upperBar_->setTabSkin(state, [] { return ObjectUtils::GetInstanceByClassName(TAB_SKIN); });
    }
    upperBar_->setTabSkin(platform::TabState::Selected,
                          [] { return ObjectUtils::GetInstanceByClassName(TAB_SELECTED_SKIN); });
    addChild(sideBar_);
    addChild(upperBar_);

    table_ = std::make_shared<ExpansionList>();
    table_->setX(TABLE_X);
    table_->setY(TABLE_Y);
    table_->setRowHeight(ROW_HEIGHT);
    table_->setBackground(ObjectUtils::GetInstanceByClassName("GameMaskMc"));
    table_->setCellRenderer([] { return std::make_shared<DataListRenderer>(); });
    // The height is 0 until the first reply, when onRankData() sizes the table by its rows.
    table_->setSize(TABLE_WIDTH, 0);
    addChild(table_);

    ownPlace_ = std::make_shared<platform::TextField>();
    ownPlace_->setName("ownPlaceTxt");
    ownPlace_->setX(PLACE_X);
    ownPlace_->setY(PLACE_Y);
    ownPlace_->setWidth(PLACE_WIDTH);
    ownPlace_->setDefaultTextFormat(tabFormat(UNSELECTED_COLOR));
    ownPlace_->setSelectable(false);
    addChild(ownPlace_);

    setHeaders(0);
    // The listener is in place before askRanking() runs, so the first reply cannot arrive unheard.
    listen(D::EVENT_GET_RANKING_INFO_SUCCESS, &RankView::onRankData);
    listenToBars(true);
    askRanking();
}

RankView::~RankView() = default;

void RankView::listenToBars(bool on) {
    // A repeated call with the same value does nothing, so listeners are not added twice.
    if (on == listening_) return;
    if (on) {
        // The bars and the skin are this view's own: weak listeners, so they do not keep it alive.
        // A bar's click is read after the bar has taken the tap (a lower priority than its own).
        sideBar_->addEventListener(platform::MouseEvent::CLICK, this, &RankView::onTabClick, false, AFTER_BAR, true);
        upperBar_->addEventListener(platform::MouseEvent::CLICK, this, &RankView::onTabClick, false, AFTER_BAR, true);
        if (skin_) {
            skin_->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &RankView::onLeaveDisplay, false, 0, true);
        }
    } else {
        if (sideBar_) sideBar_->removeEventListener(platform::MouseEvent::CLICK, this, &RankView::onTabClick);
        if (upperBar_) upperBar_->removeEventListener(platform::MouseEvent::CLICK, this, &RankView::onTabClick);
        if (skin_) skin_->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &RankView::onLeaveDisplay);
    }
    listening_ = on;
}

void RankView::askRanking() const {
    // Tab indexes count from 0 and the request from 1: side tab 1 with upper tab 4 sends [2, 5].
    request(Ranking::FAMILY, Ranking::RANKING, Value::array({Value(side_ + 1), Value(upper_ + 1)}));
}

void RankView::setHeaders(int category) {
    // category must be 0 to 6, as operator[] on the array checks no bounds. Callers pass 0 or an
    // index that onTabClick() has found not to be negative.
    const Headers& h = HEADERS[static_cast<std::size_t>(category)];
    Language::setTxtByLanID(dis<platform::TextField>("playerName").get(), h.name);
    Language::setTxtByLanID(dis<platform::TextField>("guildName").get(), h.guild);
    Language::setTxtByLanID(dis<platform::TextField>("playerLv").get(), h.figure);
    Language::setTxtByLanID(dis<platform::TextField>("playerRank").get(), PLACE_HEADER);
}

void RankView::onTabClick() {
    if (destroyed_ || !sideBar_ || !upperBar_) return;
    const int side = sideBar_->selectedIndex();
    const int upper = upperBar_->selectedIndex();
    // A negative index means no tab is selected. side_ and upper_ hold the last pair asked for, so
    // a tap on the current tab sends nothing.
    if (side < 0 || upper < 0 || (side == side_ && upper == upper_)) return;
    side_ = side;
    upper_ = upper;
    setHeaders(upper_);
    askRanking();
}

void RankView::onRankData() {
    if (destroyed_ || !table_) return;
    // Entry 2 of the reply holds the rows and entry 3 the player's own place.
    const Value reply = ModelLocator::Instance().announcementProxy().rankInfo.get();
    const Value rows = R::table(reply[2]);
    std::vector<platform::ListItem> items;
    for (std::size_t i = 0; i < rows.size(); ++i) items.emplace_back(RankingInfo::fromRow(rows[i]));
    const auto count = static_cast<int>(items.size());
    table_->setDataProvider(std::make_shared<platform::DataProvider>(std::move(items)));
    // The new table starts at its top, since the old scroll offset belonged to other rows.
    table_->setVerticalScrollPosition(0);
    // The table is as tall as its rows up to ROWS_SHOWN: 4 rows give 140, none give 0, and 25 give
    // 350 with the rest reached by scrolling.
    table_->setSize(TABLE_WIDTH, count < ROWS_SHOWN ? ROW_HEIGHT * count : ROW_HEIGHT * ROWS_SHOWN);
    // A place of 0 counts as having no place and shows a fixed text instead of a number.
    if (R::number(reply[3]) == 0) {
        Language::setTxtByLanID(ownPlace_.get(), "2012,24033");
    } else {
        Language::setTxtByValue(ownPlace_.get(), Language::getLanguage("2012,05005") + " " + R::toText(reply[3]));
    }
}

void RankView::onLeaveDisplay() { destroy(); }

void RankView::destroy() {
    if (destroyed_) return;
    // Set before anything else, so that a call back into destroy(), a late click or a late reply
    // returns at once.
    destroyed_ = true;
    // Must run while the bars and skin_ are still held, as it takes the listeners off through
    // those pointers.
    listenToBars(false);
    for (auto* bar : {sideBar_.get(), upperBar_.get()}) {
        if (!bar) continue;
        ObjectUtils::removeSelf(bar);
        bar->setDataProvider(nullptr);
    }
    if (table_) {
        ObjectUtils::removeSelf(table_.get());
        table_->setDataProvider(nullptr);
    }
    sideBar_.reset();
    upperBar_.reset();
    table_.reset();
    skin_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
