#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"
#include "views/dialog/DialogPlay.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace kestoria {

class DialogView;
class LeaderFactory;
class LeaderStep;
class LeaderView;

// The guided tutorial's director, made by the app last among its controllers and kept for the
// run. The server names a lesson (EVENT_LEADER with leaderStep of SystermProxy: -1 nothing, 0
// mode 1); the controller makes that mode, keeps the step cursor, shows the cursor step on
// start() and reports it done on nextStep(); the step events are raised on it.
//   idle --valid id--> waiting (101-103: showing at once) --start()--> showing
//   showing --tap / nextStep()--> the mode's next step (showing) or idle; skip --> idle
// An id that arrives while a mode runs is queued (never twice, never the running one) and starts
// when the mode ends by its last step or a skip; an unknown id while one runs is ignored.
class LeaderControl : public platform::EventDispatcher, public platform::Lifetime {
public:
    // Highest mode id of the first range.
    static constexpr int maxModeNum = 12;
    // The language child of the dialog data's entries.
    static constexpr std::string_view LANGUAGE = "en";

    LeaderControl();
    ~LeaderControl() override;
    LeaderControl(const LeaderControl&) = delete;
    LeaderControl& operator=(const LeaderControl&) = delete;

    // A mode has begun and not ended; the conquest map reads it.
    bool IsRun = false;

    // Makes or queues the mode of the id (the valid ranges: 1-12, 101-106, 201-204).
    void setModeIndex(int id);
    // Shows the cursor step of the active mode, if IsRun.
    void start();
    // Reports the cursor step done, shown or not, if IsRun and a mode is active.
    void nextStep();
    // Ends the active mode and resets the tutorial (IsRun, cursor, leaderStep -1, overlay
    // destroyed, dialog box hidden) and empties the queue; the app's re-start calls it at login.
    void destroyMode();
    // The end of a mode by its last step or a skip: destroyMode(), then the oldest queued id.
    void finishMode();
    // At logout: the mode ends as destroyMode() ends it, sending nothing; the argument is unused.
    void SetleaderView(const std::shared_ptr<LeaderView>& ignored);
    // The server's road for a mode id, taken locally.
    void testSetModeIndex(int id);

    [[nodiscard]] const LeaderStep* step() const { return step_; }
    void setStep(const LeaderStep* step) { step_ = step; }
    // The overlay, made on first use (listening for its skip event) until the mode ends.
    [[nodiscard]] const std::shared_ptr<LeaderView>& leaderView();
    [[nodiscard]] LeaderFactory& factory();
    [[nodiscard]] std::deque<int>& leaderQune() { return queue_; }
    // How often start() was asked while IsRun.
    [[nodiscard]] int starts() const { return starts_; }

    // Plays the step's script in the dialog box on the overlay; when the dialog ends the box is
    // hidden and `callBack` (may be empty) runs once.
    void showDialog(const LeaderStep& step, std::function<void()> callBack);
    // The step's script from the dialog data: lines at "|", parts at "*"; one empty line without one.
    [[nodiscard]] DialogScript getDialogDatasById(const LeaderStep& step, std::string_view lan = LANGUAGE) const;
    // The step's tips text, or empty.
    [[nodiscard]] std::string getTipsDataById(const LeaderStep& step, std::string_view lan = LANGUAGE) const;
    // Takes the text as the dialog data, unchanged.
    void setLeaderDatas(std::string_view text);
    // Loaded dialog data: "{Player}" becomes the player's name and "4010,0002" the player's face
    // in every text and attribute of the parsed document; then the cursor step is shown.
    void leaderDataLoaded(std::string_view text);
    [[nodiscard]] const pugi::xml_document* leaderData() const { return leaderData_.get(); }

private:
    void onLeader();
    void onSkip();
    void onDialogEnd();
    // The dialog of a mode that ends: no end event, no callback, nothing left running.
    void stopDialog();
    [[nodiscard]] static bool valid(int id);
    [[nodiscard]] std::string lookUp(std::string_view group, const LeaderStep& step, std::string_view lan) const;

    const LeaderStep* step_ = nullptr;
    std::shared_ptr<LeaderView> leaderView_;
    std::shared_ptr<DialogView> dialogView_;
    std::unique_ptr<LeaderFactory> factory_;
    std::deque<int> queue_;
    std::unique_ptr<pugi::xml_document> leaderData_;
    std::function<void()> dialogDone_;
    int starts_ = 0;
};

}  // namespace kestoria
