#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestoria {

// The cooldown kinds, sent as the first field of the speed-up request, with the ruby price of
// finishing a cooldown: the whole part of minutes / d + 1, d by kind (30 minutes of research cost
// 7, no time left costs 1). Also the pauses between team-battle actions, in scene-timer ticks.
class CDProtocol {
public:
    static constexpr std::int32_t CD_COLLECTION = 1;  // levy
    static constexpr std::int32_t CD_TECHNOLOGY = 2;  // technology research
    static constexpr std::int32_t CD_ORDER = 3;       // battle orders (attack quota)
    static constexpr std::int32_t CD_BUIDING = 4;     // building queue
    static constexpr std::int32_t CD_STRENGTHEN = 5;  // enhance
    static constexpr std::int32_t CD_TRAIN = 6;       // training (inspiration)
    static constexpr std::int32_t CD_APPOINT = 7;     // dispatch
    static constexpr std::int32_t CD_SMELTING = 8;    // smelting

    // Ruby prices for the minutes left (a real number) of each kind of cooldown.
    [[nodiscard]] static std::int32_t getLevyCdCost(double minutes);
    [[nodiscard]] static std::int32_t getTechCdCost(double minutes);
    [[nodiscard]] static std::int32_t getOrderCdCost(double minutes);
    [[nodiscard]] static std::int32_t getBuildingCdCost(double minutes);
    [[nodiscard]] static std::int32_t getEnhanceCdCost(double minutes);
    [[nodiscard]] static std::int32_t getTrainCdCost(double minutes);
    [[nodiscard]] static std::int32_t getSmeltingCdCost(double minutes);
    // Zeppelin trade has a price but no kind number.
    [[nodiscard]] static std::int32_t getZeppelinCdCost(double minutes);

    static constexpr std::int32_t ACTION_4008_0021 = 1;
    static constexpr std::int32_t ACTION_4008_0022 = 4;
    static constexpr std::int32_t ACTION_4008_0023 = 1;
    static constexpr std::int32_t ACTION_4008_0024 = 4;
    static constexpr std::int32_t ACTION_4008_0025 = 1;
    static constexpr std::int32_t ACTION_4008_0026 = 4;
    static constexpr std::int32_t ACTION_4008_0027 = 1;
    static constexpr std::int32_t ACTION_4008_0028 = 1;

    // The pause of a team-battle action id ("4008,0022" reads ACTION_4008_0022); 0 for an id
    // without a row.
    [[nodiscard]] static std::int32_t getActionCdById(std::string_view actionId);

private:
    struct Divisor {
        std::int32_t kind;  // 0: zeppelin trade
        double divisor;
    };
    static constexpr std::array<Divisor, 9> divisors_{{
        {CD_COLLECTION, 6},
        {CD_TECHNOLOGY, 4.5},
        {CD_ORDER, 5},
        {CD_BUIDING, 8},
        {CD_STRENGTHEN, 5},
        {CD_TRAIN, 6},
        {CD_APPOINT, 6},
        {CD_SMELTING, 5},
        {0, 6},
    }};
    [[nodiscard]] static std::int32_t costOf(std::int32_t kind, double minutes);

    struct ActionPause {
        std::string_view constantName;
        std::int32_t ticks;
    };
    static constexpr std::array<ActionPause, 8> actionPauses_{{
        {"ACTION_4008_0021", ACTION_4008_0021},
        {"ACTION_4008_0022", ACTION_4008_0022},
        {"ACTION_4008_0023", ACTION_4008_0023},
        {"ACTION_4008_0024", ACTION_4008_0024},
        {"ACTION_4008_0025", ACTION_4008_0025},
        {"ACTION_4008_0026", ACTION_4008_0026},
        {"ACTION_4008_0027", ACTION_4008_0027},
        {"ACTION_4008_0028", ACTION_4008_0028},
    }};
};

}  // namespace kestoria
