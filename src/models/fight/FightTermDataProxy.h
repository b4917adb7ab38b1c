#pragma once

#include "models/DataProxy.h"
#include "models/fight/ActionVO.h"
#include "models/fight/ArmyVO.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// The team-battle record pushed when a team fight or a war begins (202/29): the attacking and
// the defending armies, the script of actions, the outcome and the reward. Setting `data`
// builds new lists of new records (a list copied earlier keeps its records), then keeps the
// fields and signals UPDATA_SUCESS. Before the first record the lists are empty and data() is
// null.
class FightTermDataProxy : public DataProxy {
public:
    // One unit asset that the playback loads: its package path and its label.
    struct Asset {
        std::string path;
        std::string label;
        bool operator==(const Asset&) const = default;
    };

    // The asset library's package files.
    static constexpr std::string_view ASSET_EXTENSION = ".xml";

    // Field 0 the attacking armies, 1 the defending armies, 2 the actions (a field that is not a
    // table gives an empty list), 3 the outcome converted to text, 4 the reward as a strict text.
    void setData(platform::Value fields) override;

    [[nodiscard]] const ArmyVO::List& attArmyVOs() const { return attArmyVOs_; }
    [[nodiscard]] const ArmyVO::List& defArmyVOs() const { return defArmyVOs_; }
    [[nodiscard]] const ActionVO::List& actions() const { return actions_; }
    // "1" the attackers won, "2" the defenders won; other values have no end screen.
    [[nodiscard]] const std::string& fightOveType() const { return fightOveType_; }
    [[nodiscard]] const std::string& reward() const { return reward_; }

    // One entry per distinct unit type of the attacking armies, in order of first use, then the
    // same for the defending armies (a type of both sides is listed for each):
    // "ui/armys/army_" + type with "_" for its comma + ASSET_EXTENSION, labelled "Unit " + type.
    [[nodiscard]] std::vector<Asset> assetList() const;

private:
    ArmyVO::List attArmyVOs_;
    ArmyVO::List defArmyVOs_;
    ActionVO::List actions_;
    std::string fightOveType_;
    std::string reward_;
};

}  // namespace kestoria
