#pragma once

#include "models/ServerInfo.h"
#include "platform/core/Value.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class UIShowProtocol;

// World and connection state: the world map, the open region page, battles, chat, soldiers,
// season and year, the tutorial mode, the online reward, the server list and the features the
// server has unlocked, plus four constant tables. A plain holder (lists are null until first
// filled); nothing clears it.
class SystermProxy {
public:
    // Language ids of the faction names, by faction 0 to 2.
    static constexpr std::array<std::string_view, 3> nations{"2012,23051", "2012,23052", "2012,23053"};
    // Price of opening a closed build queue, by the number of queues already open.
    static constexpr std::array<std::int32_t, 9> openBuildingPrice{0, 0, 50, 100, 200, 500, 1000, 1500, 2000};
    // Language ids of the season names, for seasons 1 to 4.
    static constexpr std::array<std::string_view, 4> seaconDatas{"2012,02002", "2012,02003", "2012,02004",
                                                                 "2012,02005"};
    struct BuildingFeatures {
        std::string_view building;
        std::vector<const UIShowProtocol*> features;
    };
    // The features that each city building offers, in button order.
    static const std::vector<BuildingFeatures> datas;

    platform::Value foods;
    platform::Value mines;
    platform::Value citys;
    std::int32_t currAreaMineNum = 0;
    std::optional<std::string> areaId;
    std::int32_t areaToatalBlock = std::numeric_limits<std::int32_t>::max();
    // The region whose pages areaToatalBlock counts, set by the region page on each reply.
    std::optional<std::string> areaCountedId;
    std::int32_t areaMineNum = std::numeric_limits<std::int32_t>::max();
    std::string areaName;
    std::int32_t areaCurrBlockId = 0;
    std::optional<std::string> fightId;
    platform::Value fightData;
    platform::Value worldMapCitysData;
    platform::Value worldMapFoodsData;
    platform::Value worldMapMinesData;
    platform::Value worldMapFoodItem;
    platform::Value worshipData;
    platform::Value worshipSuccessData;
    platform::Value panelNewsShowData;
    platform::Value currBuidingData;
    platform::Value chatClineData;
    platform::Value chatSysterData;
    platform::Value charItemData;
    std::int32_t year = 1;
    std::int32_t season = 1;
    platform::Value npc;
    platform::Value npc_fight_info;
    platform::Value palyerCithInfo;
    std::int32_t maxSoldiers = 0;
    std::int32_t numSoldiersPre = 0;
    // Not a number until the first enlisting reply, so a countdown from it does not run.
    double CDSoldiers = std::numeric_limits<double>::quiet_NaN();
    std::int32_t count_soldiers = 0;
    platform::Value investData;
    platform::Value giftData;
    platform::Value createNameData;
    platform::Value topUpData;
    platform::Value actionData;
    platform::Value actionInfo;
    platform::Value afficheData;
    platform::Value notice;
    platform::Value passMapReward;
    std::int32_t leaderStep = -1;
    std::string leaderMSG;
    std::string onlineRewardName;
    double onlineRewardNum = 0;
    // Set once a reward time of -1 (no further online reward) arrives; stays set.
    bool endTime = false;
    platform::Value topUpAppStoreData;
    bool isGoldWar = false;

    // The unlocked features: each 200/7 table replaces the set with its rows taken as text.
    [[nodiscard]] const std::set<std::string, std::less<>>& panelShowData() const { return panelShowData_; }
    void setPanelShowData(const platform::Value& table);
    [[nodiscard]] bool isShowUI(std::string_view featureId) const;
    // A building's feature rows (datas) whose features are unlocked, in button order; none for a
    // building without buttons.
    [[nodiscard]] std::vector<const UIShowProtocol*> unlockedFeatures(std::string_view building) const;

    // Deadline of the next online reward on the app's own clock (ms since start): set from
    // minutes left, -1 until the first set.
    [[nodiscard]] double onlineRewardTime() const { return onlineRewardTime_; }
    void setOnlineRewardTime(double minutes);

    // The name of the current season, "" outside 1 to 4.
    [[nodiscard]] std::string currSeason() const;

    // The game servers, kept ordered by code, descending as text; none until the list arrives.
    [[nodiscard]] const std::optional<std::vector<ServerInfo>>& severListData() const { return severListData_; }
    void setSeverListData(std::vector<ServerInfo> servers);

private:
    std::set<std::string, std::less<>> panelShowData_;
    double onlineRewardTime_ = -1;
    std::optional<std::vector<ServerInfo>> severListData_;
};

}  // namespace kestoria
