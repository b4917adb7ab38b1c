#pragma once

#include "utils/KeptLanguageText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestoria {

class BaseView;

// The features that the server unlocks step by step, and the action buttons of the map
// pop-ups: each row names its feature id (kind 3002, empty for plain action buttons), the skin
// name of its button and the language id of its label. A feature is offered only while
// SystermProxy::isShowUI() holds for its id. The buttons of the city's buildings also open a
// window's tab when tapped and show a hint while the pointer rests on them, by their icon name.
class UIShowProtocol {
public:
    UIShowProtocol(std::string_view id, std::string_view iconName, std::string_view labelId);
    UIShowProtocol(const UIShowProtocol&) = delete;
    UIShowProtocol& operator=(const UIShowProtocol&) = delete;

    [[nodiscard]] std::string_view id() const { return id_; }
    [[nodiscard]] std::string_view iconName() const { return iconName_; }
    [[nodiscard]] std::string_view labelId() const { return label_.id(); }
    // The label text, read from the language table on first use and kept once it is not empty.
    [[nodiscard]] const std::string& label() const { return label_.text(); }

    static const UIShowProtocol HERO;
    static const UIShowProtocol ITEM;
    static const UIShowProtocol ARMY;
    static const UIShowProtocol MISSION;
    static const UIShowProtocol POLITICS;
    static const UIShowProtocol GUILD;
    static const UIShowProtocol MAID;
    static const UIShowProtocol MAIL;
    static const UIShowProtocol SYSTEM;
    static const UIShowProtocol TOPUP;
    static const UIShowProtocol CITY;
    static const UIShowProtocol CONQUEST;
    static const UIShowProtocol GOLD_MINE;
    static const UIShowProtocol FARM;
    static const UIShowProtocol REGION;
    static const UIShowProtocol WORLD;
    static const UIShowProtocol HEROINFO;
    static const UIShowProtocol TRAINING;
    static const UIShowProtocol POWER_UP;
    static const UIShowProtocol EQUIPMENT;
    static const UIShowProtocol RECRUIT;
    static const UIShowProtocol WHSE;
    static const UIShowProtocol SHOP;
    static const UIShowProtocol ENHANCE;
    static const UIShowProtocol DISPATCH;
    static const UIShowProtocol BLACK_MARKET;
    static const UIShowProtocol FORMATION;
    static const UIShowProtocol ENLIST;
    static const UIShowProtocol MOBILIZE;
    static const UIShowProtocol TECH;
    static const UIShowProtocol SLAVE;
    static const UIShowProtocol RANKUP;
    static const UIShowProtocol MAIN_MISSION;
    static const UIShowProtocol DAILY_MISSION;
    static const UIShowProtocol EVENT;
    static const UIShowProtocol LEVY;
    static const UIShowProtocol GRAIN;
    static const UIShowProtocol ZEPPLING;
    static const UIShowProtocol SMELTING;
    static const UIShowProtocol CONSORTIUM;
    static const UIShowProtocol JOIN;
    static const UIShowProtocol MEMBER;
    static const UIShowProtocol GUILD_TECH;
    static const UIShowProtocol INTRO;
    static const UIShowProtocol APPLY;
    static const UIShowProtocol GAMEINFO;
    static const UIShowProtocol AUTOTASK;
    static const UIShowProtocol MAIDUP;
    static const UIShowProtocol ACCOUNT;
    static const UIShowProtocol SUPPORT;
    static const UIShowProtocol FORUM;
    static const UIShowProtocol WORSHIP;
    static const UIShowProtocol BTN_Enter;
    static const UIShowProtocol BTN_Message;
    static const UIShowProtocol BTN_Promotion;
    static const UIShowProtocol BTN_Abandon;
    static const UIShowProtocol BTN_Occupy;
    static const UIShowProtocol BTN_Rush;
    static const UIShowProtocol BTN_Mail;
    static const UIShowProtocol BTN_Enslave;
    static const UIShowProtocol BTN_Attack;
    static const UIShowProtocol BTN_Migrate;
    static const UIShowProtocol BTN_Invest;
    static const UIShowProtocol BTN_Rwar;
    static const UIShowProtocol ENCHANT;
    static const UIShowProtocol REVERSE;
    static const UIShowProtocol BLACKSMITH;
    static const UIShowProtocol SECRETARY;
    static const UIShowProtocol BTN_MARKET;
    static const UIShowProtocol BTN_STRENGTHEN;
    static const UIShowProtocol BTN_TASK;
    static const UIShowProtocol BTN_ARMY;

    // Opens the window and tab of a building button; a name without an opener opens nothing.
    static void onClickBtnFun(std::string_view iconName);
    // Writes the button's hint into the building pop-up's "info_txt" (not selectable); a name
    // without a hint leaves the pop-up as it is.
    static void onOverBtnFun(std::string_view iconName, const BaseView& popup);

    // The first row with that feature id, or null (also for an empty id).
    [[nodiscard]] static const UIShowProtocol* byId(std::string_view featureId);

    static constexpr std::size_t ROW_COUNT = 72;
    // Every row, in declaration order.
    static const std::array<const UIShowProtocol*, ROW_COUNT> items;

private:
    // Labels read in one test must not leak into the next, which may load another table.
    static void forgetLabels();
    static const bool resetRegistered_;

    std::string_view id_;
    std::string_view iconName_;
    KeptLanguageText label_;
};

}  // namespace kestoria
