#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class SliderButton;
class SliderEvent;
class TextButton;

// The grain market tab of the governing window: the server's price and daily quota, and three
// trades (buy and sell within the quota, the black market at twice the price up to the
// granary's free room), each sized in whole hundreds by its slider. The buttons wait for the
// first market record; an amount of 0 leaves its button disabled.
class GrainView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.GrainScreen";

    enum Trade { BUY = 0, SELL = 1, BLACK = 2 };

    GrainView();
    ~GrainView() override;

    // Asks for the market record.
    void callData() override;
    // Draws the market record held by the collection proxy.
    void update();
    void destroy() override;

    [[nodiscard]] TextButton* button(Trade trade) const { return _trades[trade].button.get(); }
    [[nodiscard]] SliderButton* slider(Trade trade) const { return _trades[trade].slider.get(); }
    [[nodiscard]] std::int32_t amount(Trade trade) const { return _trades[trade].amount; }

private:
    struct Row {
        std::unique_ptr<TextButton> button;
        std::unique_ptr<SliderButton> slider;
        std::int32_t amount = 100;
    };

    void recompute(Trade trade);
    void onSlide(SliderEvent& event);

    std::array<Row, 3> _trades;
    bool _hasRecord = false;
};

}  // namespace kestoria
