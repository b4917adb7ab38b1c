#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class TextButton;

// The waiting room of the region war ("area") and the farm war (any other kind), over the
// team-battle screen: the countdown to the war's battle on the app ticker ("Go !!!" once it has
// passed), the title and the two sides, the player counts out of 50, the player's inspiration
// and marks, soldiers, and four buttons that send at once: inspire for merit (the level x 3
// taken at construction) or for rubies (10; shown only when the room offers it), enlist, leave.
//   made --show(payload, ahead)--> counting --tick below 0--> "Go !!!" (ticker left)
class FightWaitingView : public BaseView {
public:
    static constexpr std::string_view SKIN = "fightTerm.WaitingMC";
    static constexpr std::string_view GO_TEXT = "Go !!!";
    static constexpr std::string_view VS_TEXT = " VS ";
    static constexpr std::string_view AREA = "area";
    static constexpr int MAX_PLAYERS = 50;
    static constexpr int MERIT_PER_LEVEL = 3;
    static constexpr int RUBY_PRICE = 10;
    static constexpr int ARMY_TAB = 1;

    FightWaitingView();
    ~FightWaitingView() override;

    // The 302/1 or 302/6 payload, from its field 2 on.
    void show(const platform::Value& payload, std::size_t attCount, std::size_t defCount, std::string kind);
    void refreshPlayer(std::size_t attCount, std::size_t defCount);
    // The own inspire reply, from its field 2 on.
    void refreshSkill(const platform::Value& payload);
    void showSolderScreen();

    [[nodiscard]] double countdown() const { return countdown_.seconds(); }
    [[nodiscard]] TextButton* meritButton() const { return rankInspire_.get(); }
    [[nodiscard]] TextButton* rubyButton() const { return rubyInspire_.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    static constexpr std::array<std::string_view, 4> MARKS{"att_mc", "det_mc", "endure_mc", "run_mc"};

    void text(std::string_view field, std::string_view value) const;
    // The four marks from the payload's entries first to first + 3.
    void showMarks(const platform::Value& payload, std::size_t first) const;
    void showCount(double seconds);
    void onPlayerUpdate();
    // The region war's message, or the farm war's.
    void send(std::uint32_t areaOperation, std::uint32_t foodOperation, platform::Value fields) const;

    std::unique_ptr<TextButton> rankInspire_;
    std::unique_ptr<TextButton> rubyInspire_;
    std::unique_ptr<TextButton> recruiting_;
    std::unique_ptr<TextButton> leave_;
    std::string kind_{AREA};
    // Drawn at once; 0 shows for a tick before the start text replaces the time.
    Countdown countdown_{*this,
                         {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw,
                          Countdown::EndRule::BelowZero, Countdown::Rounding::None, 0},
                         [this](double seconds) { showCount(seconds); },
                         [this] { text("timerTxt", GO_TEXT); }};
    bool destroyed_ = false;
};

}  // namespace kestoria
