#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"
#include "views/base/ScreenKit.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace kestoria {

class ListComponet;

// The action list of the head-up display: one seat for each of the seven activity kinds, the
// skin's children "aciton1" to "aciton7", kind k in seat k, hidden until it holds a shortcut.
// Its shortcuts show on SHOW, raised on the app bus when the city becomes the scene, and hide on
// HIDE, raised for any other scene; a new table keeps them as they are. A press opens the
// kind's window, or enters its war: the region and farm wars wait for the lobby
// (EVENT_AREA_WAR_GET_DATA_SUCESSES), one war pending at a time, the last pressed; the gold-mine
// war for its entry reply (EVENT_GOLD_WAR_ENTERWAR), which opens the war map only when the
// server let the player in.
class ActionLogic : public platform::Lifetime, public ScreenKit {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";
    static constexpr int MaxLen = 7;
    // The gold-mine war's shortcut shows from this level on.
    static constexpr std::int32_t MINE_FIGHT_LEVEL = 30;

    // The skin must have the seven seats (std::invalid_argument otherwise).
    explicit ActionLogic(const platform::DisplayObjectContainer& skin);
    ~ActionLogic();
    ActionLogic(const ActionLogic&) = delete;
    ActionLogic& operator=(const ActionLogic&) = delete;

    // The server's table of running activities, rows [kind 1..7, icon code, label]: a later row
    // of a kind replaces an earlier one; rows of other kinds are left out.
    void showData(const platform::Value& table);
    // The table last shown, null before the first.
    [[nodiscard]] const platform::Value& data() const { return data_; }
    [[nodiscard]] const ListComponet* list() const { return list_.get(); }
    // A shortcut record {title, iconName, label}: the icon by the kind the title names ("action_small_"
    // and the code for the events); a title of no kind keeps the code as its icon.
    [[nodiscard]] static platform::Value getActionData(std::string_view title, std::string_view iconCode,
                                                       std::string_view label);

    void show();
    void hide();
    [[nodiscard]] bool shown() const { return shown_; }

    // Destroys the seats and drops every listener, an armed war's too; a second call changes
    // nothing.
    void destroy();

private:
    void onPress();
    void enterAreaWar(std::string kind, std::uint32_t request);
    void enterGoldWar();
    void onAreaWarData();
    void onGoldWarEntered();

    std::unique_ptr<ListComponet> list_;
    platform::Value data_;
    bool shown_ = true;
    std::optional<std::string> areaWar_;  // "area" or "food" while a war waits for its lobby
    bool goldWar_ = false;                // while the gold-mine war waits for its entry reply
};

}  // namespace kestoria
