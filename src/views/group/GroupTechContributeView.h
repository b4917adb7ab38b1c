#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kestoria {

class SliderButton;
class SliderEvent;
class TextButton;

// The contribution dialog of the technologies tab: the daily cap and what was donated today,
// and a slider choosing a share of the remainder, floor(remainder x position / 100). OK takes
// it off the screen and runs the callback, which reads count.
class GroupTechContributeView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupTechContributeMc";

    explicit GroupTechContributeView(std::function<void()> onOk = {});
    ~GroupTechContributeView() override;

    // The figures to offer; the slider goes back to 0 without an event.
    void showData(std::int32_t donated, std::int32_t cap);
    [[nodiscard]] std::int32_t count() const { return _count; }
    // The amount at slider position 0 to 100, in 64 bits so that no remainder overflows.
    [[nodiscard]] static std::int64_t amountAt(std::int32_t donated, std::int32_t cap, int position);
    [[nodiscard]] SliderButton* slider() const { return _slider.get(); }
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onSlide(SliderEvent& event);
    void recompute(int position);

    std::function<void()> _onOk;
    std::int32_t _donated = 0;
    std::int32_t _cap = 0;
    std::int32_t _count = 0;
    std::unique_ptr<SliderButton> _slider;
    std::unique_ptr<TextButton> _cancelBtn;
    std::unique_ptr<TextButton> _okBtn;
};

}  // namespace kestoria
