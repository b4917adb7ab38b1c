#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class HeroInfo;
class ListComponet;
class TextButton;
class TrainExpMode;
class TrainModeItemRender;

// The experience-mode pop-up of the training panel (skin hero.heroTrainModeMc): six seats with
// the modes from the hero's own upwards, the first highlighted; a press on a seat with a mode
// changes to it (204/10), the current one included.
class TrainModeView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroTrainModeMc";
    static constexpr std::size_t SEATS = 6;

    TrainModeView();
    ~TrainModeView() override;

    void showData(std::vector<std::shared_ptr<TrainExpMode>> modes, std::shared_ptr<HeroInfo> hero);
    [[nodiscard]] TrainModeItemRender* seat(std::size_t index) const;
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onSeatPress();
    void onModeChanged();

    std::vector<std::shared_ptr<TrainExpMode>> modes_;
    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<ListComponet> seats_;
    std::unique_ptr<TextButton> closeBtn_;
};

}  // namespace kestoria
