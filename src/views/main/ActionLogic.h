#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"

#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

class ListComponet;

// The action list of the head-up display: one seat for each of the seven activity kinds, the
// skin's children "aciton1" to "aciton7", hidden until they hold a shortcut. Its shortcuts show
// on SHOW, raised on the app bus when the city becomes the scene, and hide on HIDE, raised for
// any other scene.
class ActionLogic : public platform::Lifetime {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";
    static constexpr int MaxLen = 7;

    // The skin must have the seven seats (std::invalid_argument otherwise).
    explicit ActionLogic(const platform::DisplayObjectContainer& skin);
    ~ActionLogic();
    ActionLogic(const ActionLogic&) = delete;
    ActionLogic& operator=(const ActionLogic&) = delete;

    // The server's table of running activities, rows [kind 1..7, icon code, label].
    void showData(const platform::Value& table);
    // The table last shown, null before the first.
    [[nodiscard]] const platform::Value& data() const { return data_; }
    [[nodiscard]] const ListComponet* list() const { return list_.get(); }

    // Destroys the seats; a second call changes nothing.
    void destroy();

private:
    std::unique_ptr<ListComponet> list_;
    platform::Value data_;
};

}  // namespace kestoria
