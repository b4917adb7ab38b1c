#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestoria {

// The player's own status: identity, resources, order counts, cooldown deadlines (absolute
// milliseconds of the server clock), guild and the city's buildings. A plain holder: handlers
// write the fields by the reading rules of FieldReader, screens read them; nothing clears it.
class PlayerProxy {
public:
    std::string Passport;
    std::string Nickname;
    std::string HeroFace;
    std::string FirstHero;
    // Faction 0 to 2 (index into SystermProxy::nations), -1 for none.
    std::int32_t Country = 0;
    std::string CityId;
    std::string AreaId;
    std::int32_t blockId = 0;
    std::string CityStyle;
    std::int32_t Level = 0;
    std::int32_t Coin = 0;
    std::int32_t Coin_Max = 0;
    std::int32_t Gold = 0;
    std::int32_t Army = 0;
    std::int32_t Army_Max = 0;
    std::int32_t Food = 0;
    std::int32_t Food_Max = 0;
    std::int32_t Credit = 0;
    std::int32_t Prestige = 0;
    std::int32_t Order = 0;
    std::int32_t Order_Max = 0;
    bool Order_Free_Conquest = false;
    bool Order_Free_Food = false;
    bool Order_Free_Coin = false;
    bool Order_Free_Surrender = false;
    bool Order_Free_Attack = false;
    double CD_Battle = 0;
    bool CD_Battle_IsAdd = false;
    bool CD_Battle_Available = false;
    double CD_Collect = 0;
    bool CD_Collect_Availale = false;
    bool CD_Collect_IsAdd = false;
    double CD_Tech = 0;
    bool CD_Tech_Available = false;
    bool CD_Tech_IsAdd = false;
    std::int32_t CD_Train = 0;
    std::int32_t CD_Train_Max = 0;
    double CD_Inspre = 0;
    bool CD_Inspre_Available = false;
    bool CD_Inspre_IsAdd = false;
    // Build queues, one row each: [open (Boolean), end of cooldown (ms), admits a build while
    // cooling down (Boolean)]; null until the first cooldown reply.
    platform::Value CD_Build;
    double CD_Smelting = 0;
    bool CD_Smelting_IsAdd = false;
    std::string Conquest;
    std::string myMapId;
    std::int32_t TutorialStep = 0;
    std::int32_t orderPrice = 0;
    platform::Value tempMailInfo;
    std::string recommendCode;
    std::string guildName;
    // The city's buildings, one row each: [id "B13", building code, level].
    platform::Value Buildings = platform::Value::array();

    [[nodiscard]] bool HasBuilding(std::string_view id) const;
    // The first row of `Buildings` for the id, or null.
    [[nodiscard]] platform::Value GetBuilding(std::string_view id) const;
    // Whether some build queue is open and admits a build.
    [[nodiscard]] bool HasBuidingTerm() const;
};

}  // namespace kestoria
