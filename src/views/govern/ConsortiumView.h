#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}  // namespace platform

namespace kestoria {

class BusinessManItemReder;
class IconSeat;
class SmallIconSeat;
class TextButton;

// The consortium tab of the governing window: twelve merchant seats, hired ones brightened, and
// the picked merchant with its price; merchants are hired one at a time or all at once after a
// confirmation. Both buttons wait for the first record; the pick survives each record.
class ConsortiumView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.ConsortiumScreen";
    static constexpr std::size_t SEATS = 12;

    ConsortiumView();
    ~ConsortiumView() override;

    // Asks for the consortium record.
    void callData() override;
    void destroy() override;

    [[nodiscard]] TextButton* hireButton() const { return _hireBtn.get(); }
    [[nodiscard]] TextButton* hireAllButton() const { return _hireAllBtn.get(); }
    [[nodiscard]] BusinessManItemReder* seat(int index) const { return _seats[static_cast<std::size_t>(index)].get(); }
    [[nodiscard]] int pickedSeat() const { return _picked; }
    [[nodiscard]] SmallIconSeat* rubyIcon() const { return _rubyIcon.get(); }
    [[nodiscard]] IconSeat* picture() const { return _iconSeat.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onRecord();
    void onHired();
    void pick(int seat);
    // Hires the merchant picked; the button stays off until the answer.
    void hire();
    // Asks before hiring every merchant; NO turns the button back on.
    void hireAll();

    std::unique_ptr<TextButton> _hireBtn;
    std::unique_ptr<TextButton> _hireAllBtn;
    std::unique_ptr<SmallIconSeat> _rubyIcon;
    std::unique_ptr<SmallIconSeat> _rubyIconAll;
    std::unique_ptr<IconSeat> _iconSeat;
    std::array<std::unique_ptr<BusinessManItemReder>, SEATS> _seats;
    int _picked = 0;
};

}  // namespace kestoria
