#pragma once

#include "platform/core/Value.h"
#include "views/store/info/BasicListInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// One warehouse item, or a placeholder cell of the warehouse grid: a record at its defaults
// whose item code is a marker and which counts as temporarily stored. Its list label is the
// name, cut to 25 units (never inside a surrogate pair) with "(...)" and the full name kept as
// the label for a tooltip.
class StorageGoodInfo : public BasicListInfo {
public:
    // Item codes of the placeholder cells: a free slot, and a locked slot the player can buy.
    static constexpr std::string_view FREE_SLOT = "kongGe";
    static constexpr std::string_view LOCKED_SLOT = "suoGe";
    static constexpr std::size_t LABEL_UNITS = 25;

    std::string equipID;
    std::string equipNmuber;
    std::string equipName;
    std::string equipRate;
    std::string position;
    std::string equipInterduce;
    std::string equipLevelDemand;
    std::int32_t equipStrengthLevel = 0;
    std::string equipMajorAttribute;
    std::int32_t equipMajorAttributeValue = 0;
    std::string equipSubAttribute;
    std::int32_t equipSubAttributeValue = 0;
    std::int32_t equipBuyPrice = 0;
    bool isPiece = false;
    std::int32_t currentPiecesCount = 0;
    std::int32_t piecesTotalCount = 0;
    bool isTempSave = false;
    double overTime = 0;  // end of the temporary storage, server-clock milliseconds
    std::int32_t bindState = 0;  // 0 unbound, 1 bound
    double upBindTime = 0;
    double degradeGainGold = 0;
    bool isEnchant = false;
    std::int32_t enchantClass = 0;
    std::int32_t enchantValue = 0;

    // A row of the warehouse list (207/7, field 5), 23 columns from equipID to enchantValue.
    [[nodiscard]] static std::shared_ptr<StorageGoodInfo> fromWarehouseRow(const platform::Value& row);
    // A placeholder cell with the marker FREE_SLOT or LOCKED_SLOT as item code.
    [[nodiscard]] static std::shared_ptr<StorageGoodInfo> placeholder(std::string_view marker);

    // Also sets the flags: both true with the label "Temp save" for a temporary item, else both
    // false; a name that is too long sets the label to the full name and the tooltip flag.
    [[nodiscard]] std::string get_list_label() override;
    [[nodiscard]] std::string get_good_number() const override { return equipNmuber; }
    [[nodiscard]] std::string get_good_rate() const override { return equipRate; }
    [[nodiscard]] std::string bindLabel() const { return bindCaption(bindState); }
};

}  // namespace kestoria
