#pragma once

#include "models/train/Equipment.h"
#include "models/train/HeroCultivateInfo.h"
#include "platform/core/OnDemand.h"
#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kestoria {

// One hero. Each hero list reply makes new records, and which fields a record holds depends on
// the reply that made it; the detail, training and power-up replies then fill the record found
// in the list. The locator keeps one record of its own that nothing fills.
class HeroInfo : public BasicListInfo {
public:
    std::string Id;  // "4001," and the hero's number
    std::string Name;
    std::string type;
    std::string attType;  // attack pattern "4010,0001" to "4010,0007"
    std::string Face;     // portrait code
    std::string Lv;
    std::string RetrainLv;
    bool IsRetrain = false;
    bool IsTrain = false;
    std::int32_t CurSoldier = 0;
    std::int32_t AllSoldier = 0;
    std::int32_t T = 0;
    std::int32_t Z = 0;
    std::int32_t Y = 0;
    std::string SoldierName;
    std::string SoldierFeature;
    std::int32_t SoldierLv = 0;
    std::string TacticsName;
    std::string TacticsFeature;
    std::string Introduction;
    double EndTime = 0;  // end of the current training, server-clock milliseconds
    std::int32_t TrainMode = 0;  // current training-experience mode, 1 to 6
    std::string CurExp;
    std::string AllExp;
    std::int32_t InspireNum = 0;
    std::int32_t InspireExploitNum = 0;
    std::int32_t InspireExpNum = 0;
    bool IsCanInspire = false;
    double InspireCD = std::numeric_limits<double>::quiet_NaN();
    double DeployPrice = std::numeric_limits<double>::quiet_NaN();
    std::int32_t CurrentHeroNumber = 0;
    std::int32_t TotalHeroNumber = 0;
    bool isFormation = false;  // set by the formation screen
    bool isRecruit = false;    // from the second list of the all-heroes push
    bool IsTrainRef = false;   // marks the list label with the training state
    // The power-up state, made when a power-up reply or roll fills it.
    platform::OnDemand<HeroCultivateInfo> Cultivate;
    // The items the hero wears, whichever reply filled them.
    std::vector<std::shared_ptr<Equipment>> Equipments;
    // Twelve combat values in six pairs: physical, tactics and magic attack and defence.
    std::vector<std::string> EquipAttri;

    // Rows of the hero lists, one builder per layout (field of the reply in parentheses):
    // short list (204/1 f2): Id, Name, type, Face, Lv, IsTrain.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromShortListRow(const platform::Value& row);
    // heroes for hire and all heroes (204/7 f2, 204/22 f2 and f3), 18 columns: Id, Name, Face,
    // Lv, CurSoldier, AllSoldier, T, Y, Z, SoldierName, SoldierFeature, SoldierLv, TacticsName,
    // TacticsFeature, Introduction, type, attType, DeployPrice.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromHireRow(const platform::Value& row);
    // heroes in training (204/19 f6): Id, Face, Name, Lv, TrainMode, CurExp, AllExp, EndTime.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromTrainingRow(const platform::Value& row);
    // list with combat values (204/20 f2): Id, Name, Face, Lv, six EquipAttri, Equipments rows.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromCombatListRow(const platform::Value& row);
    // heroes not in training (204/21 f2): Id, Name, Face, Lv, T, Y, Z.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromUntrainedRow(const platform::Value& row);
    // full list (204/24 f2), 23 columns: Id, Name, type, Face, Lv, CurExp, AllExp, RetrainLv,
    // IsRetrain, twelve EquipAttri, Equipments rows, IsTrain.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromFullListRow(const platform::Value& row);
    // own heroes with attributes (206/8 f2): Id, Name, Face, T, Y, Z, SoldierName, TacticsName.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromArmyRow(const platform::Value& row);
    // the maid's hero choices (303/6 f2): Id, Name, T, Y, Z, Lv, Face.
    [[nodiscard]] static std::shared_ptr<HeroInfo> fromMaidRow(const platform::Value& row);

    // The hero details reply (204/2), fields 2 to 17: Name, Lv, Face, CurSoldier, AllSoldier, T,
    // Y, Z, SoldierName, SoldierFeature, SoldierLv, TacticsName, TacticsFeature, Introduction,
    // type, attType.
    void readDetails(const platform::Value& fields);
    // The training state reply (204/3): fields 2 to 13 (IsTrain, EndTime, TrainMode, CurExp,
    // AllExp, InspireCD, IsCanInspire, InspireNum, InspireExploitNum, InspireExpNum, RetrainLv,
    // IsRetrain) and Lv in field 16; the mode tables of fields 14 and 15 belong to the proxy.
    void readTrainingState(const platform::Value& fields);

    // Name, with "√" (training) or "×" (not training) when IsTrainRef is set.
    [[nodiscard]] std::string get_list_label() override;
    [[nodiscard]] std::string get_good_number() const override { return Id; }
    // Every hero draws in the commonest rarity.
    [[nodiscard]] std::string get_good_rate() const override { return "7004,0001"; }
};

}  // namespace kestoria
