#pragma once

#include "platform/core/Value.h"
#include "platform/geom/Point.h"
#include "views/base/BaseView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MouseEvent;
class MovieClip;
class Timer;
class TimerEvent;
}  // namespace platform

namespace kestoria {

class TextButton;

// The gold-mine war's fight pop-up: both 3 x 3 formations, one step of the fight every 300 ms,
// then the result clip. A unit clip's frames show its strength (frame k of n: up to k/n of its
// full count); a unit brought to nothing is hidden for good. Not modal; its close button takes
// it away, the tap going on to the map beneath.
//   made --show--> playing --steps done--> result shown;  any --close | destroy()--> gone
class SliverFightView : public BaseView {
public:
    static constexpr std::string_view SKIN = "sliver.fightMc";
    static constexpr std::string_view ATTACKER_UNIT = "action_8002_0003";
    static constexpr std::string_view DEFENDER_UNIT = "action_8002_0004";
    static constexpr int STEP_MS = 300;
    static constexpr int LAST_ATTACKER_SEAT = 9;
    // Where seat k's unit stands: its base point plus the offset of its side, in the skin.
    static constexpr std::array<platform::Point, 18> BASE_POINTS{{
        {91, 214}, {130, 184}, {172, 155}, {131, 239}, {171, 210}, {215, 179},
        {172, 267}, {212, 235}, {259, 205}, {373, 122}, {336, 149}, {298, 176},
        {331, 100}, {292, 125}, {254, 150}, {288, 74}, {251, 100}, {214, 127},
    }};
    static constexpr platform::Point ATTACKER_OFFSET{115, 134};
    static constexpr platform::Point DEFENDER_OFFSET{145, 105};
    // Where a side's step texts float, on the root container.
    static constexpr platform::Point ATTACKER_TEXT_AT{402, 382};
    static constexpr platform::Point DEFENDER_TEXT_AT{553, 267};

    // One unit of the fight while it plays.
    struct Unit {
        int seat = 0;
        std::int64_t count = 0;
        std::int64_t full = 0;
        std::shared_ptr<platform::MovieClip> clip;
        bool gone = false;  // hidden at nothing, for good
    };

    SliverFightView();
    ~SliverFightView() override;

    // All fields of the fight push: names and levels, units, steps and the result code.
    void show(const platform::Value& fight);
    // Stops the playback; safe to call again.
    void destroy() override;

    [[nodiscard]] const Unit* unit(int seat) const;
    [[nodiscard]] bool playing() const;
    // The result clip once shown, else null.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& resultClip() const { return result_; }
    [[nodiscard]] TextButton* closeButton() const { return closeBtn_.get(); }

    // The result clip's class of a result code "4007,nnnn", or empty for any other code.
    [[nodiscard]] static std::string_view resultClassOf(std::string_view code);

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct Step {
        int seat;
        std::string code;
        std::int64_t value;
    };

    void onTick(platform::TimerEvent& event);
    void play(const Step& step);
    void playFigures(Unit& unit, std::string_view label);
    void change(Unit& unit, std::int64_t value, bool gain);
    void draw(Unit& unit);
    void showResult();
    void stopTimer();

    std::vector<Unit> units_;
    std::vector<Step> steps_;
    std::string resultCode_;
    std::size_t next_ = 0;
    std::unique_ptr<platform::Timer> timer_;
    std::unique_ptr<TextButton> closeBtn_;
    std::shared_ptr<platform::DisplayObject> result_;
};

}  // namespace kestoria
