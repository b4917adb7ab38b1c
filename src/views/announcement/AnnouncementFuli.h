#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class AnnouncementProxy;
class SmallIconSeat;
class TextButton;

// The notice board's purchase pop-up for the benefit offer: the item's name, the stock over the
// limit and the unit price from the board data; Cancel takes it off the screen.
class AnnouncementFuli : public BaseView {
public:
    static constexpr std::string_view SKIN = "announcement.buyMc";

    AnnouncementFuli();
    ~AnnouncementFuli() override;

    // Keeps the proxy and its board data and draws the offer.
    void showData(AnnouncementProxy* proxy);
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    AnnouncementProxy* proxy_ = nullptr;
    platform::Value data_ = platform::Value::array();
    std::unique_ptr<SmallIconSeat> iconSeat_;
    std::unique_ptr<SmallIconSeat> goldIcon_;
    std::unique_ptr<TextButton> buyBtn_;
    std::unique_ptr<TextButton> cancelBtn_;
};

}  // namespace kestoria
