#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class GodItemRender;
class IconButton;
class ListComponet;
class TextButton;

// The worship window, a plain window opened at level three: five god seats over the skin's
// clips "god1" to "god5" and worship-all. It asks 205/24 then 200/5 when made and again after
// every successful worship. Worship-all is enabled from level 80, as the level stands when the
// data arrive. A press on an unlocked god, or worship-all once data are drawn, asks for the
// price; Yes starts the seats' animations and sends 205/25 [id] (0 for all). The close button
// destroys the window; destroy() may run again and from inside its own handlers.
class WorshipView : public BaseView {
public:
    static constexpr std::string_view SKIN = "worship.SacrificeScreen";
    static constexpr std::int32_t WORSHIP_ALL_LEVEL = 80;

    WorshipView();
    ~WorshipView() override;

    // Asks for the worship data and the player's status.
    void callData() override;
    void destroy() override;

    [[nodiscard]] ListComponet* list() const { return list_.get(); }
    [[nodiscard]] TextButton* allCreatBtn() const { return allCreatBtn_.get(); }
    // Seat k (1 to 5), or null.
    [[nodiscard]] GodItemRender* god(int k) const;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onWorshipData();
    void onWorshipped();
    void onPlayerUpdate();
    void onSeatSelected();
    void askAll();
    void worship(std::int32_t id);

    platform::Value data_;  // the worship data last drawn; null before the first
    std::int32_t level_ = 0;
    std::unique_ptr<ListComponet> list_;
    std::unique_ptr<TextButton> allCreatBtn_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
