#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Event;
class MouseEvent;
class TextField;
}  // namespace platform

namespace kestoria {

class SmallIconSeat;
class TextButton;

// The zeppelin tab's dialog for buying trade chances at a fixed ruby price each: a two-digit
// count, kept between openings, and its total. OK sends the purchase; every button closes it.
class ZeppelinAddView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.ZeppelinAddScreen";
    static constexpr std::int32_t UNIT_PRICE = 10;

    ZeppelinAddView();
    ~ZeppelinAddView() override;

    // The refresh price (not used) and the two values of the title.
    void showData(const platform::Value& refreshPrice, const platform::Value& title1, const platform::Value& title2);
    // The count entered; an empty entry counts as 0.
    [[nodiscard]] std::int32_t count() const;
    void destroy() override;

    [[nodiscard]] TextButton* okButton() const { return _okBtn.get(); }
    [[nodiscard]] TextButton* cancelButton() const { return _cancelBtn.get(); }
    [[nodiscard]] TextButton* closeButton() const { return _closeBtn.get(); }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& input() const { return _input; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void showTotal(platform::Event& event);
    void updateTotal();
    void close();

    std::unique_ptr<TextButton> _okBtn;
    std::unique_ptr<TextButton> _cancelBtn;
    std::unique_ptr<TextButton> _closeBtn;
    std::unique_ptr<SmallIconSeat> _rubyIcon;
    std::shared_ptr<platform::TextField> _input;
    std::int32_t _unitPrice = UNIT_PRICE;
};

}  // namespace kestoria
