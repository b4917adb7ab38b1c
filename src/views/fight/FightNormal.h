#pragma once

#include "platform/core/Value.h"
#include "platform/time/Scheduler.h"
#include "views/base/BaseView.h"
#include "views/fight/FightStepCode.h"
#include "views/fight/FightUnit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class MouseEvent;
class Timer;
}  // namespace platform

namespace kestoria {

class ChatView;

class FightOverlays;
class FightResultPanel;
class FightUnitInfo;
class TextButton;

// The one-on-one battle playback, the level-one view of a battle: it draws both sides' units on
// their seats and plays the record's script on a 100 ms clock of its own, each step followed by
// the step code's pending count of ticks, and ends on the result panel. It sends nothing and
// keeps nothing once closed.
//   built --start--> playing --last step passed | skip--> result shown --Replay--> playing
//   any --exit()--> closed (EVENT_FIGHT_EXIT, once);  replaced by another screen: the clock stops
// A unit whose clip class is missing stops the build with an alert whose close runs exit().
class FightNormal : public BaseView {
public:
    static constexpr std::size_t VALUE_COUNT = 25;
    static constexpr int TICK_MS = 100;
    // The figures of a unit start each run after their own wait of up to this long.
    static constexpr int RUN_SPREAD_MS = 80;
    static constexpr int ATTACK_FRAME = 2;
    static constexpr int DEFENCE_FRAME = 20;
    static constexpr double DEFENDER_SHIFT = 125;
    static constexpr double NUDGE = 2;

    // The values in playback order (the result code travels ahead of the two loss texts).
    enum Position : std::size_t {
        ATTACKER_NAME = 1,
        ATTACKER_LEVEL,
        DEFENDER_NAME,
        DEFENDER_LEVEL,
        BACKGROUND,
        SKIP_ALLOWED,
        UNITS,
        STEPS,
        RESULT_CODE,
        ATTACKER_LOSSES,
        DEFENDER_LOSSES,
        RESULT_TEXT,
        ARMY_NAME,
        AWARD_KIND,
        AWARD_AMOUNT,
        EQUIPMENT_ART,
        EQUIPMENT_NAME,
        EQUIPMENT_QUALITY,
        MAIN_ATTRIBUTE,
        MAIN_VALUE,
        MINOR_ATTRIBUTE,
        MINOR_VALUE,
        HERO_NAME,
        HERO_FACE,
    };

    // With `first`, closing the screen opens the city first.
    explicit FightNormal(bool first = false);
    ~FightNormal() override;

    // Takes the values in playback order, builds the field and starts the playback.
    void show(std::vector<platform::Value> values);
    // Closes the screen: the field taken down, the city opened with `first`, the screen taken
    // off its layer, EVENT_FIGHT_EXIT raised. Only the first call does anything.
    void exit();
    // Stops the clock, the figures' delayed runs and every overlay with it.
    void destroy() override;

    [[nodiscard]] bool first() const { return first_; }
    [[nodiscard]] const std::vector<platform::Value>& values() const { return values_; }
    // The unit on a seat (1 to 18), or null.
    [[nodiscard]] const FightUnit* unit(int seat) const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& topBar() const { return topBar_; }
    [[nodiscard]] std::shared_ptr<platform::Sprite> skipButton() const;
    [[nodiscard]] std::shared_ptr<platform::Sprite> infoPanel() const;
    [[nodiscard]] std::shared_ptr<platform::Sprite> resultPanel() const;
    [[nodiscard]] bool playing() const;

private:
    struct Step {
        std::optional<std::int32_t> seat;
        std::string code;
        std::optional<std::int32_t> target;
        std::int64_t value = 0;
    };

    void readRecord();
    void build();
    // False when the unit's clip class is missing.
    bool addUnit(FightUnit& unit);
    void makeTopBar();
    void start();
    void onTick();
    void play(const Step& step, FightStepCode::Action action);
    void changeTroops(FightUnit& unit, std::int64_t change, bool defence);
    // The unit's figures play from the frame, each after its own random wait.
    void run(const FightUnit& unit, int frame);
    void lastingOn(FightUnit& unit, std::string_view code);
    void lastingOff(FightUnit& unit, std::string_view onCode);
    static void clearLasting(FightUnit& unit);
    static void drawFigures(FightUnit& unit);
    void drawAllFigures();
    // The end of the script, and the skip button: the result panel on top.
    void end();
    void showResult();
    void onSkip();
    void onClose();
    void onReplay();
    void onOver(platform::MouseEvent& event);
    void onOut();
    void hideInfo();
    void stopClock();
    void cancelRuns();
    void stopPlayback();
    // The field taken down and the widgets destroyed; once.
    void takeDown();
    [[nodiscard]] FightUnit* unitAt(int seat);
    [[nodiscard]] FightUnit* unitOf(const platform::DisplayObject* clip);

    bool first_;
    bool closed_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
    std::weak_ptr<ChatView> chat_;  // the chat shown on the field while it is there
    std::vector<platform::Value> values_;
    std::vector<FightUnit> units_;
    std::vector<Step> steps_;
    std::size_t stepIndex_ = 0;
    int pending_ = 0;
    bool skipShown_ = false;

    std::shared_ptr<platform::Sprite> topBar_;
    std::unique_ptr<TextButton> skip_;
    std::unique_ptr<FightResultPanel> result_;
    std::unique_ptr<FightUnitInfo> info_;
    std::unique_ptr<FightOverlays> overlays_;
    std::unique_ptr<platform::Timer> clock_;
    std::vector<platform::Scheduler::TaskId> runs_;
};

}  // namespace kestoria
