#pragma once

#include "views/area/ItemSceen.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class LeaveMessageView;

// The card of a player's city on a region page: owner, level and message; for another
// faction's city the enemy level and the protection countdown; the lord, vassal and leave time
// and the buttons from the owner's info (202/16): Enter, Message and Promotion on the own city,
// Mail, Enslave and Attack as allowed on another.
class ItemCityScreen : public ItemSceen {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemCityMC";
    static constexpr double BUTTON_GAP = 5;

    ItemCityScreen();
    ~ItemCityScreen() override;

    // A city row [seat, owner, owner id, style, level, message, faction, protection end, enemy level].
    void show(const platform::Value& row) override;
    // The message dialog, made on first use and refilled with the city's message.
    const std::shared_ptr<LeaveMessageView>& msgPanel();

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    [[nodiscard]] std::string ownerId() const;
    [[nodiscard]] std::string owner() const;
    [[nodiscard]] bool ownCity() const;
    void listenForInfo(bool on);
    void onPlayerCityInfoUpdata();
    void startProtection();
    void showProtection(double seconds);
    void endProtection();
    void act(const std::string& name);
    void mail();
    void takeBy(std::uint32_t command1, std::uint32_t command2);
    void onCaravan();

    platform::Value row_;
    // Runs from more than a second left; the first tick gives the time in place of the message.
    Countdown protection_{*this,
                          {Countdown::FirstDraw::AtFirstTick, Countdown::Order::LowerThenDraw,
                           Countdown::EndRule::AtZero, Countdown::Rounding::None, 1},
                          [this](double seconds) { showProtection(seconds); },
                          [this] { endProtection(); }};
    bool listening_ = false;
    bool caravan_ = false;
    std::shared_ptr<LeaveMessageView> msgPanel_;
};

}  // namespace kestoria
