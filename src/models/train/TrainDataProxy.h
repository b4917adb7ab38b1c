#pragma once

#include "models/train/Equipment.h"
#include "models/train/Formation.h"
#include "models/train/HeroInfo.h"
#include "models/train/Technology.h"
#include "models/train/TrainExpMode.h"
#include "models/train/TrainMode.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

// The hero and army state: heroes, the hire list, training and power-up choices, technologies,
// formations and usable items, filled by families 204, 206 and 207; one instance for the whole
// run, never reset. Every list is replaced by a new list of new records holding exactly the
// rows of the reply that fills it.
class TrainDataProxy {
public:
    using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

    std::int32_t canTrainNum = 0;  // training slots
    std::int32_t CanDeployNum = 0;   // hero seats
    std::int32_t CurrDeployNum = 0;  // seats taken
    bool buyEable = false;           // another hero seat can be bought
    std::int32_t buyDeployNumSpace = 0;  // ruby price of another hero seat
    bool canBuyTrainSpace = false;
    std::int32_t BuyTrainSpace = 0;  // ruby price of another training slot
    std::shared_ptr<Equipment> equipment;  // details of the item last asked for; none at first
    std::int32_t CurrentHeroNumber = 0;
    std::int32_t TotalHeroNumber = 0;
    Heroes heros;          // the player's own heroes, in the server's order
    Heroes UnDeployHeros;  // heroes offered for hire
    std::vector<std::shared_ptr<TrainMode>> trainModes;
    std::vector<std::shared_ptr<TrainExpMode>> trainExpModes;
    platform::Value CultivateModes = platform::Value::array();  // no message fills it
    std::vector<std::shared_ptr<Technology>> techs;
    std::vector<std::shared_ptr<Equipment>> CanUseEquipments;
    std::vector<std::shared_ptr<Formation>> Formations;
    // The formation whose blocks were asked for last: one record for the whole run.
    Formation CurFormation;
    platform::Value ownHeros = platform::Value::array();  // no message fills it
    struct UnTrainHeros {
        Heroes heros;                                    // entry 0: heroes not in training
        std::vector<std::shared_ptr<TrainMode>> trainModes;  // entry 1: training durations
    };
    UnTrainHeros unTrainHeros;
    Heroes heroTrain;  // own heroes with attributes, soldier and tactic names
    Heroes HasHeros;   // own heroes of the all-heroes push
    Heroes areaHeros;  // the push's second list

    // The number of own heroes in training.
    [[nodiscard]] std::int32_t currTrainNum() const;
    // The first hero of the list whose Id is `id`, or none.
    [[nodiscard]] static std::shared_ptr<HeroInfo> findHero(const Heroes& list, std::string_view id);
    // The own hero that a reply's echoed request id names (HeroIdEcho), or none.
    [[nodiscard]] std::shared_ptr<HeroInfo> echoedHero(std::uint32_t commandId) const;
};

}  // namespace kestoria
