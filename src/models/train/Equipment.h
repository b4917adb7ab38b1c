#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestoria {

// One item as the hero screens know it: worn by a hero, wearable, or the details of the item
// last asked for. Which fields are set depends on the reply that made it.
class Equipment : public BasicListInfo {
public:
    std::string Id;    // item instance id
    std::string Code;  // item code
    std::string Name;
    std::string Position;  // slot id
    std::string Rate;      // rarity id
    std::int32_t RequireLv = 0;
    std::string StrengLv;
    std::string MainCode;
    std::string MainProp;
    std::string SubCode;
    std::string SubProp;  // "0": none
    std::string Price;
    std::string desc;
    bool isEnchant = false;
    std::int32_t enchantClass = 0;
    std::int32_t enchantValue = 0;

    // A row of the items a hero wears (204/20, 204/24): Id in column 0, Code in 1, Position in 4.
    [[nodiscard]] static std::shared_ptr<Equipment> fromWornRow(const platform::Value& row);
    // A row of a hero's items (207/11), 12 columns: Id, Code, Name, Position, Rate, RequireLv,
    // StrengLv, MainCode, MainProp, SubCode, SubProp, Price.
    [[nodiscard]] static std::shared_ptr<Equipment> fromHeroItemsRow(const platform::Value& row);
    // A row of the items a hero can wear (207/12), 13 columns: as 207/11 but with rarity before
    // slot and an unread column after them.
    [[nodiscard]] static std::shared_ptr<Equipment> fromWearableRow(const platform::Value& row);
    // The item details reply (207/19), fields 2 to 15 from Name to enchantValue; Id and Code
    // stay empty.
    [[nodiscard]] static std::shared_ptr<Equipment> fromDetailsReply(const platform::Value& fields);

    [[nodiscard]] std::string get_list_label() override { return Name; }
    [[nodiscard]] std::string get_good_number() const override { return Id; }
    [[nodiscard]] std::string get_good_rate() const override { return Rate; }
};

}  // namespace kestoria
