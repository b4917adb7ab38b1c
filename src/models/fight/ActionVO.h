#pragma once

#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// One step of a team battle's script (a row of the record's action table), every column
// converted to text. The acting army is named by its id; the side follows the id (one that
// holds a capital "A" is attacking).
class ActionVO {
public:
    using List = std::vector<std::shared_ptr<const ActionVO>>;

    // The action codes, with what `action` carries for each.
    static constexpr std::string_view ENTER = "4008,0021";         // lane index, 0 to 4
    static constexpr std::string_view WIN = "4008,0022";           // text shown after the win line
    static constexpr std::string_view EXIT = "4008,0023";
    static constexpr std::string_view ATTACK = "4008,0024";
    static constexpr std::string_view HURT = "4008,0025";
    static constexpr std::string_view LOSE_TROOPS = "4008,0026";   // troops lost by seat unitId
    static constexpr std::string_view GAIN_TROOPS = "4008,0027";   // troops gained by seat unitId
    static constexpr std::string_view CHANGE_SCENE = "4008,0028";  // "x:y", y the new lane index

    explicit ActionVO(const platform::Value& row);

    [[nodiscard]] const std::string& armyId() const { return armyId_; }
    [[nodiscard]] const std::string& unitId() const { return unitId_; }  // seat, for the troop codes
    [[nodiscard]] const std::string& id() const { return id_; }          // the action code
    [[nodiscard]] const std::string& action() const { return action_; }  // its argument
    [[nodiscard]] bool isAtt() const;

private:
    std::string armyId_;
    std::string unitId_;
    std::string id_;
    std::string action_;
};

}  // namespace kestoria
