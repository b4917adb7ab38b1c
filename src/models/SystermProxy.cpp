/*
 * Turns server values into the state that screens query. The set filled by setPanelShowData
 * decides what isShowUI and unlockedFeatures answer, so before the first table every feature is
 * locked. The reward deadline, season name and server list are independent of it.
 */
#include "models/SystermProxy.h"

#include "models/protocol/UIShowProtocol.h"
#include "platform/time/Scheduler.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

#include <algorithm>

namespace kestoria {

using P = UIShowProtocol;

// Only addresses are stored, so this table does not depend on the protocol objects being
// constructed before it.
const std::vector<SystermProxy::BuildingFeatures> SystermProxy::datas{
    {"B1", {&P::LEVY, &P::SLAVE, &P::RANKUP}},
    {"B4", {&P::TRAINING, &P::POWER_UP}},
    {"B6", {&P::SHOP, &P::WHSE, &P::ENHANCE, &P::DISPATCH}},
    {"B10", {&P::TECH}},
    {"B11", {&P::GRAIN}},
    {"B13", {&P::ENLIST, &P::MOBILIZE}},
    {"B20", {&P::ZEPPLING}},
    {"B24", {&P::TRAINING, &P::POWER_UP}},
    {"B25", {&P::TRAINING, &P::POWER_UP}},
    {"B23", {&P::SMELTING}},
    {"B26", {&P::ENCHANT, &P::REVERSE}},
};

void SystermProxy::setPanelShowData(const platform::Value& table) {
    // Rows are one-cell rows; a row's text is its cells joined by commas. An empty row names
    // no feature, so the empty id stays locked.
    std::set<std::string, std::less<>> fresh;
    const platform::Value rows = FieldReader::table(table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string id = FieldReader::toText(rows[i]);
        if (!id.empty()) fresh.insert(std::move(id));
    }
    // Replaced whole: a feature missing from the new table is locked again.
    panelShowData_ = std::move(fresh);
}

bool SystermProxy::isShowUI(std::string_view featureId) const { return panelShowData_.contains(featureId); }

std::vector<const UIShowProtocol*> SystermProxy::unlockedFeatures(std::string_view building) const {
    std::vector<const UIShowProtocol*> unlocked;
    for (const auto& row : datas) {
        if (row.building != building) continue;
        for (const UIShowProtocol* feature : row.features) {
            if (isShowUI(feature->id())) unlocked.push_back(feature);
        }
    }
    return unlocked;
}

void SystermProxy::setOnlineRewardTime(double minutes) {
    if (minutes == -1) endTime = true;
    // With the timer at 20000, 5 minutes give 320000, while -1 gives -40000, a deadline already
    // past.
    onlineRewardTime_ = minutes * 60 * 1000 + platform::getTimer();
}

std::string SystermProxy::currSeason() const {
    // Checked before the cast, since season 0 would wrap to a huge index.
    if (season < 1 || season > static_cast<std::int32_t>(seaconDatas.size())) return {};
    return Language::getLanguage(seaconDatas[static_cast<std::size_t>(season - 1)]);
}

void SystermProxy::setSeverListData(std::vector<ServerInfo> servers) {
    // Codes compare as text, so "9" comes before "10"; equal codes keep their arrival order.
    std::stable_sort(servers.begin(), servers.end(),
                     [](const ServerInfo& a, const ServerInfo& b) { return a.code > b.code; });
    severListData_ = std::move(servers);
}

}  // namespace kestoria
