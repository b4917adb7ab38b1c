#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class AnnouncementProxy;
class SliderEvent;
class SliderButton;
class SmallIconSeat;
class TextButton;

// The notice board's purchase pop-up for the benefit offer: the item's name, the stock over the
// limit and the unit price from the board data, and a slider from 0 to 100 % of the stock that
// sets the quantity and its total price. Every drawing of new data starts the choice afresh (no
// quantity, Buy disabled), so a refresh never leaves a hidden quantity to spend. Buy sends 304/3
// [quantity]; its success asks 304/1 again and names what was bought. It follows every board
// reply, on screen or not; Cancel only takes it off the screen.
class AnnouncementFuli : public BaseView {
public:
    static constexpr std::string_view SKIN = "announcement.buyMc";
    // The price is in gold for this currency code, in rubies for any other.
    static constexpr std::string_view GOLD_CURRENCY = "1001,0001";

    AnnouncementFuli();
    ~AnnouncementFuli() override;

    // Keeps the proxy and its board data, draws the offer and empties the choice.
    void showData(AnnouncementProxy* proxy);
    void destroy() override;
    [[nodiscard]] std::int32_t quantity() const { return quantity_; }
    [[nodiscard]] SliderButton* slider() const { return slider_.get(); }
    [[nodiscard]] TextButton* buyButton() const { return buyBtn_.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onSlide(SliderEvent& event);
    void onBought();
    void onData();
    void drawStock();
    void emptyChoice();
    [[nodiscard]] std::string itemName() const;

    AnnouncementProxy* proxy_ = nullptr;
    platform::Value data_ = platform::Value::array();
    std::int32_t quantity_ = 0;
    std::unique_ptr<SmallIconSeat> iconSeat_;
    std::unique_ptr<SmallIconSeat> goldIcon_;
    std::unique_ptr<SmallIconSeat> typeIcon_;
    std::unique_ptr<TextButton> buyBtn_;
    std::unique_ptr<TextButton> cancelBtn_;
    std::unique_ptr<SliderButton> slider_;
};

}  // namespace kestoria
