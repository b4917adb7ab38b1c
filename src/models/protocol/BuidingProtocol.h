#pragma once

#include "utils/KeptLanguageText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestoria {

// The name and description of each city building "B1" to "B28", one constant row per building
// (BUILDING_1 to BUILDING_28). A building is found by the name of its row, "BUILDING_" and the
// building id without its leading B, so "B12" finds BUILDING_12 and "B012" finds nothing.
class BuidingProtocol {
public:
    BuidingProtocol(std::string_view constantName, std::string_view nameId, std::string_view infoId);
    BuidingProtocol(const BuidingProtocol&) = delete;
    BuidingProtocol& operator=(const BuidingProtocol&) = delete;

    [[nodiscard]] std::string_view constantName() const { return constantName_; }
    [[nodiscard]] std::string_view nameId() const { return name_.id(); }
    [[nodiscard]] std::string_view infoId() const { return info_.id(); }
    // The texts of the name and description ids, read on first use and kept.
    [[nodiscard]] const std::string& name() const { return name_.text(); }
    [[nodiscard]] const std::string& info() const { return info_.text(); }

    // The row named `constantName`, or none.
    [[nodiscard]] static const BuidingProtocol* getByName(std::string_view constantName);
    // The row of a city building id ("B12"), or none.
    [[nodiscard]] static const BuidingProtocol* getByBuildingId(std::string_view buildingId);

    static const BuidingProtocol BUILDING_1;
    static const BuidingProtocol BUILDING_2;
    static const BuidingProtocol BUILDING_3;
    static const BuidingProtocol BUILDING_4;
    static const BuidingProtocol BUILDING_5;
    static const BuidingProtocol BUILDING_6;
    static const BuidingProtocol BUILDING_7;
    static const BuidingProtocol BUILDING_8;
    static const BuidingProtocol BUILDING_9;
    static const BuidingProtocol BUILDING_10;
    static const BuidingProtocol BUILDING_11;
    static const BuidingProtocol BUILDING_12;
    static const BuidingProtocol BUILDING_13;
    static const BuidingProtocol BUILDING_14;
    static const BuidingProtocol BUILDING_15;
    static const BuidingProtocol BUILDING_16;
    static const BuidingProtocol BUILDING_17;
    static const BuidingProtocol BUILDING_18;
    static const BuidingProtocol BUILDING_19;
    static const BuidingProtocol BUILDING_20;
    static const BuidingProtocol BUILDING_21;
    static const BuidingProtocol BUILDING_22;
    static const BuidingProtocol BUILDING_23;
    static const BuidingProtocol BUILDING_24;
    static const BuidingProtocol BUILDING_25;
    static const BuidingProtocol BUILDING_26;
    static const BuidingProtocol BUILDING_27;
    static const BuidingProtocol BUILDING_28;

    static constexpr std::size_t ROW_COUNT = 28;
    // Every row, BUILDING_1 first.
    static const std::array<const BuidingProtocol*, ROW_COUNT> items;

private:
    static void forgetTexts();
    static const bool resetRegistered_;

    std::string_view constantName_;
    KeptLanguageText name_;
    KeptLanguageText info_;
};

}  // namespace kestoria
