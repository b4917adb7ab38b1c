#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kestoria {

class IconProtocol;

// Names and icons of reward types ("1001,0001" to "1001,0011") and names of equipment
// attributes ("7002,0001" to "7002,0006"). Names are read from the language table; an unknown
// code names nothing (the empty text) and has no icon.
class CodeMatchIconUtils {
public:
    struct RewardType {
        std::string_view type;
        std::string_view nameId;
        const IconProtocol* icon;  // none for most types
    };
    static const std::array<RewardType, 11> REWARD_TYPES;

    struct Attribute {
        std::string_view id;
        std::string_view nameId;
    };
    static constexpr std::array<Attribute, 6> ATTRIBUTES{{
        {"7002,0001", "2012,23025"},
        {"7002,0002", "2012,23026"},
        {"7002,0003", "2012,23027"},
        {"7002,0004", "2012,23028"},
        {"7002,0005", "2012,23029"},
        {"7002,0006", "2012,23030"},
    }};

    [[nodiscard]] static std::string getDdropPropNameByType(std::string_view rewardType);
    [[nodiscard]] static const IconProtocol* getIconDatabyDorpType(std::string_view rewardType);
    [[nodiscard]] static std::string getIconNameByPorpAttribute(std::string_view attributeId);

private:
    [[nodiscard]] static const RewardType* rewardRow(std::string_view rewardType);
};

}  // namespace kestoria
