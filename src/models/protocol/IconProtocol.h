#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestoria {

// The small icons of the head-up display and the info panels, one constant row per icon
// (ICON_S001 to ICON_S043). A row's asset class is "main." and its id.
//   S001-S004 military rank, guild, location, force      S005-S007 strength, wisdom, intelligence
//   S008-S010 rune of inspiration, experience, rank      S011-S015 attack power, physical defence,
//   tactical power, tactical defence, element power      S016-S017 units, bind
//   S018-S024 gold, food, ruby, merit, prestige, decree, salary
//   S025-S030 levy, technology, training, building, enhance, zeppelin    S031-S032 recharge, gift
//   S033-S035 cooldown time, countdown, spend            S036-S039 training, requires, tactic, level
//   S040-S043 attack quota, element defence, book, smelting
class IconProtocol {
public:
    constexpr explicit IconProtocol(std::string_view id) : id_(id) {}
    IconProtocol(const IconProtocol&) = delete;
    IconProtocol& operator=(const IconProtocol&) = delete;

    [[nodiscard]] std::string_view id() const { return id_; }
    [[nodiscard]] std::string iconClassName() const { return "main." + std::string(id_); }

    static const IconProtocol ICON_S001;
    static const IconProtocol ICON_S002;
    static const IconProtocol ICON_S003;
    static const IconProtocol ICON_S004;
    static const IconProtocol ICON_S005;
    static const IconProtocol ICON_S006;
    static const IconProtocol ICON_S007;
    static const IconProtocol ICON_S008;
    static const IconProtocol ICON_S009;
    static const IconProtocol ICON_S010;
    static const IconProtocol ICON_S011;
    static const IconProtocol ICON_S012;
    static const IconProtocol ICON_S013;
    static const IconProtocol ICON_S014;
    static const IconProtocol ICON_S015;
    static const IconProtocol ICON_S016;
    static const IconProtocol ICON_S017;
    static const IconProtocol ICON_S018;
    static const IconProtocol ICON_S019;
    static const IconProtocol ICON_S020;
    static const IconProtocol ICON_S021;
    static const IconProtocol ICON_S022;
    static const IconProtocol ICON_S023;
    static const IconProtocol ICON_S024;
    static const IconProtocol ICON_S025;
    static const IconProtocol ICON_S026;
    static const IconProtocol ICON_S027;
    static const IconProtocol ICON_S028;
    static const IconProtocol ICON_S029;
    static const IconProtocol ICON_S030;
    static const IconProtocol ICON_S031;
    static const IconProtocol ICON_S032;
    static const IconProtocol ICON_S033;
    static const IconProtocol ICON_S034;
    static const IconProtocol ICON_S035;
    static const IconProtocol ICON_S036;
    static const IconProtocol ICON_S037;
    static const IconProtocol ICON_S038;
    static const IconProtocol ICON_S039;
    static const IconProtocol ICON_S040;
    static const IconProtocol ICON_S041;
    static const IconProtocol ICON_S042;
    static const IconProtocol ICON_S043;

    static constexpr std::size_t ROW_COUNT = 43;
    // Every row, S001 first.
    static const std::array<const IconProtocol*, ROW_COUNT> items;

private:
    std::string_view id_;
};

}  // namespace kestoria
