#pragma once

#include "platform/core/Lifetime.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class TextField;
class Timer;
}  // namespace platform

namespace kestoria {

// A dialog line: its text (markup), the side that speaks ("1" the right portrait, anything else
// the left one) and the speaker's face id (empty: the seat keeps its picture).
using DialogLine = std::vector<std::string>;
using DialogScript = std::vector<DialogLine>;

// Plays a script into a text field line by line: each line starts covered by the mask, which
// moves down 2 px every RUN_Frame ms until the line shows whole; playEnd() shows it whole at once.
//   uncovering --mask reached the field / playEnd()--> whole (timer stopped) --start()--> next line
// After the last line is whole, the next tick raises Effect_End on the field and drops the script.
class DialogPlay : public platform::Lifetime {
public:
    static constexpr int RUN_Frame = 30;
    static constexpr std::string_view Effect_Start = "effectStart";
    static constexpr std::string_view Effect_End = "effectEnd";
    static constexpr std::string_view Play_End = "playEnd";
    static constexpr double STEP_PX = 2;

    DialogPlay();
    ~DialogPlay();
    DialogPlay(const DialogPlay&) = delete;
    DialogPlay& operator=(const DialogPlay&) = delete;

    // Keeps the script and the field; the mask, when given, becomes the field's mask at its size;
    // with a field, the first line starts.
    void initData(const DialogScript& script, std::shared_ptr<platform::TextField> field,
                  std::shared_ptr<platform::DisplayObject> mask);
    // The next line, covered, with the timer running; nothing when no lines are left.
    void start();
    // The current line whole at once.
    void playEnd();
    // No current line, or the current one shows whole.
    [[nodiscard]] bool isEnd() const { return currData_.empty() || end_; }
    [[nodiscard]] const DialogLine& currData() const { return currData_; }
    [[nodiscard]] const std::deque<DialogLine>& data() const { return data_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& target() const { return field_; }
    // Made on first use: every RUN_Frame ms, no limit.
    [[nodiscard]] platform::Timer& timer();
    // Stops and drops the timer and the script.
    void destroy();

private:
    void onTick();

    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<platform::DisplayObject> mask_;
    std::deque<DialogLine> data_;
    DialogLine currData_;
    bool end_ = false;
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace kestoria
