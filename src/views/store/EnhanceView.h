#pragma once

#include "models/protocol/CMDProtocol.h"
#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Event;
}  // namespace platform

namespace kestoria {

class CDBar;
class IconSeat;
class ItemClickEvent;
class RadioButton;
class StoreListView;
class StrengthEquipInfo;
class TextButton;

// The enhance tab of the item window: the pieces the server offers for enhancing in the paged
// grid (worn ones masked with their owner), the card of the piece last picked with its next
// values, and its actions: enhance (with the ruby option when offered), degrade, bind or unbind.
// The player's one enhance cooldown shows on a bar whose speed-up finishes it for rubies. It
// hears its replies from construction to destroy(), shown or not.
//   list reply -> grid, remembered cell highlighted; card and current record kept until a pick
//   pick -> card drawn, cooldown applied, position remembered
//   enhance -> button off -> reply -> list twice (and cooldowns on a level gain) -> box
class EnhanceView : public BaseView {
public:
    static constexpr std::string_view SKIN = "store.strengthMc";
    static constexpr std::uint32_t CMD_ID = CMDProtocol::CMD_STRENGTH_EQUIP_BLIND;  // the speed-up's request id
    static constexpr std::int32_t RUBY_PRICE = 15;

    enum Button : std::size_t { ENHANCE, DEGRADE, BIND, BUTTON_COUNT };

    EnhanceView();
    ~EnhanceView() override;

    // Asks for the list (207/20).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<StoreListView>& list() const { return _list; }
    [[nodiscard]] TextButton* button(Button b) const { return _buttons[b].get(); }
    [[nodiscard]] RadioButton* rubyOption() const { return _ruby.get(); }
    [[nodiscard]] CDBar* bar() const { return _bar.get(); }
    [[nodiscard]] const std::shared_ptr<StrengthEquipInfo>& current() const { return _current; }
    [[nodiscard]] int selectedIndex() const { return SELECTEDINDEX; }

private:
    struct Reply;
    static const std::array<Reply, 3> REPLIES;

    void onListBack();
    void onEnhanceBack();
    void onReply(platform::Event& event);
    void onSpeedUpDone();
    void onBarEnd();
    void onPick(ItemClickEvent& event);
    void drawCard(const StrengthEquipInfo& item);
    void drawRate();
    // The success bar filled to the percent (held within 0 to 100).
    void fillBar(int percent);
    void applyCooldown();
    void emptyCard();

    void enhance();
    void degrade();
    void bind();

    [[nodiscard]] bool rubyTicked() const;

    std::shared_ptr<StoreListView> _list;
    std::array<std::unique_ptr<TextButton>, BUTTON_COUNT> _buttons;
    std::unique_ptr<RadioButton> _ruby;
    std::unique_ptr<IconSeat> _goodIcon;
    std::unique_ptr<IconSeat> _goldIcon;
    std::unique_ptr<CDBar> _bar;
    std::shared_ptr<StrengthEquipInfo> _current;
    int SELECTEDINDEX = 0;
    std::int32_t _rate = 0;
    bool _rising = false;
    bool _rubyOffered = false;
    double _cdEnd = 0;           // field 4 of the last list, server ms
    bool _busyAllowed = false;  // field 5
    bool _degradePending = false;  // a 207/3 sent and not yet answered
};

}  // namespace kestoria
