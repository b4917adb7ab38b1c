#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class AnnouncementFuli;
class AnnouncementProxy;
class IconButton;
class IconSeat;
class TextButton;

// The notice board, opened at level three from the city's notice hot-spot: the server's
// announcement, today's login reward with its claim, tomorrow's for display only, and the
// benefit offer whose panel opens the purchase pop-up (made once, after the first data are
// drawn). It asks 304/1 when built and after every successful claim or purchase, and redraws on
// every board reply, also while off the screen. Close only takes it off the screen.
class AnnouncementView : public BaseView {
public:
    static constexpr std::string_view SKIN = "announcement.announ_mc";
    static constexpr std::string_view ICON = "announcement_";

    AnnouncementView();
    ~AnnouncementView() override;

    // Asks for the board data.
    void callData() override;
    void destroy() override;
    [[nodiscard]] const std::shared_ptr<AnnouncementFuli>& fuli() const { return fuli_; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onData();
    void onReceived();
    void onBought();
    void openFuli();
    void drawReward(IconSeat* seat, std::string_view panel, const platform::Value& code, const platform::Value& amount);

    AnnouncementProxy* proxy_ = nullptr;
    platform::Value data_;  // the data of the last redraw; null before the first
    std::unique_ptr<IconButton> today_;
    std::unique_ptr<IconButton> tomorrow_;
    std::unique_ptr<IconButton> benefit_;
    std::unique_ptr<TextButton> closeBtn_;
    std::unique_ptr<IconSeat> todayIcon_;
    std::unique_ptr<IconSeat> tomorrowIcon_;
    std::unique_ptr<IconSeat> benefitIcon_;
    std::unique_ptr<IconSeat> priceIcon_;
    std::shared_ptr<AnnouncementFuli> fuli_;
};

}  // namespace kestoria
