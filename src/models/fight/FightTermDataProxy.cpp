/*
 * Splits a team-battle record into armies, actions, outcome and reward, and derives from the
 * armies the unit assets to load. The asset list is worked out from the current army lists at each
 * call, so it follows the last record set.
 */
#include "models/fight/FightTermDataProxy.h"

#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/RecordList.h"

#include <algorithm>
#include <utility>

namespace kestoria {

namespace {

std::shared_ptr<ArmyVO> army(const platform::Value& row) { return std::make_shared<ArmyVO>(row); }
std::shared_ptr<const ActionVO> action(const platform::Value& row) { return std::make_shared<const ActionVO>(row); }

void addSide(std::vector<FightTermDataProxy::Asset>& assets, const ArmyVO::List& side) {
    // Starts empty for each side, so repeats are dropped within a side but not between the two.
    // The linear search keeps first-use order: types A, B, A give A, B.
    std::vector<std::string> types;
    for (const auto& a : side) {
        for (const auto& unit : a->units()) {
            if (std::find(types.begin(), types.end(), unit->type()) == types.end()) types.push_back(unit->type());
        }
    }
    for (const auto& type : types) {
        // A type "7001,0002" gives the path "ui/armys/army_7001_0002.xml" and the label "Unit
        // 7001,0002".
        assets.push_back({CodeName::of("ui/armys/army_", type) + std::string(FightTermDataProxy::ASSET_EXTENSION),
                          "Unit " + type});
    }
}

}  // namespace

void FightTermDataProxy::setData(platform::Value fields) {
    attArmyVOs_ = RecordList::of(fields[0], &army);
    defArmyVOs_ = RecordList::of(fields[1], &army);
    actions_ = RecordList::of(fields[2], &action);
    fightOveType_ = FieldReader::toText(fields[3]);
    reward_ = FieldReader::text(fields[4]);
    // Comes last because the fields are moved away here, and because the signal must find the new
    // lists in place.
    DataProxy::setData(std::move(fields));
}

std::vector<FightTermDataProxy::Asset> FightTermDataProxy::assetList() const {
    std::vector<Asset> assets;
    addSide(assets, attArmyVOs_);
    addSide(assets, defArmyVOs_);
    return assets;
}

}  // namespace kestoria
