#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "views/base/ScreenKit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Event;
}

namespace kestoria {

class IconSeat;
class TaskInfo;
class TextButton;

// What the short row and the full panel of a quest row share, on either's skin: the action
// button, the instant-finish button, the name and the icon (the state icon of a main quest, the
// star clip and count of a daily one), the requests their taps send and the messages of the
// action replies. Each answers the taps on its own skin's buttons alone. Only a part that holds
// a quest answers the replies; the message box is one box, so several parts show one message.
class TaskRowParts : public platform::Lifetime, public ScreenKit {
public:
    struct Reply {
        std::string_view event;
        bool accept;   // a refusal reading exactly "Data error." shows the daily-limit text
        bool success;  // a success shows the claim text
    };
    // The requests and replies of one kind of quest.
    struct Kind {
        std::uint32_t family;
        std::array<std::uint32_t, 3> actions;  // by state 0, 1, 2
        std::uint32_t list;
        bool daily;
        std::array<Reply, 3> replies;
    };
    static const Kind MAIN;
    static const Kind DAILY;
    static constexpr std::string_view STATE_ICON = "task.taskState_";
    static constexpr std::string_view STAR_CLIP = "task.starMc";
    static constexpr std::string_view DATA_ERROR = "Data error.";

    TaskRowParts(const Kind& kind, const std::shared_ptr<platform::Sprite>& skin);
    ~TaskRowParts();

    // Draws the quest (null: keeps the look, answers nothing).
    void draw(std::shared_ptr<TaskInfo> task);
    [[nodiscard]] const std::shared_ptr<TaskInfo>& task() const { return task_; }
    // The skin's child of that name and kind, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> child(std::string_view name) const {
        return skin_ ? std::dynamic_pointer_cast<T>(skin_->getChildByName(name)) : nullptr;
    }
    void destroy();

private:
    void onOperate();
    void onInstant();
    void onReply(platform::Event& event);

    const Kind& kind_;
    std::shared_ptr<platform::Sprite> skin_;
    std::shared_ptr<TaskInfo> task_;
    std::unique_ptr<TextButton> operate_;
    std::unique_ptr<TextButton> instant_;
    std::unique_ptr<IconSeat> icon_;
    std::shared_ptr<platform::TextField> name_;
    std::shared_ptr<platform::TextField> starNum_;
};

}  // namespace kestoria
