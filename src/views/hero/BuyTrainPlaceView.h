#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// The panel of an idle hero when every training slot is taken (skin hero.heroBuyPlaceMc): the
// price of one more slot as the question, and the buy button (204/15, no further question).
class BuyTrainPlaceView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroBuyPlaceMc";

    BuyTrainPlaceView();
    ~BuyTrainPlaceView() override;

    void showData();
    void destroy() override;

private:
    void drawTitle();
    void onBought();

    std::unique_ptr<TextButton> buyBtn_;
};

}  // namespace kestoria
