#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// The pop-up that sets up the maid's levy-event task: which of the two answers she always
// gives (303/9 with answer 1 or 2). Either answer, and the close button, closes the pop-up.
class ChooseEventSreen : public BaseView {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoLevyMc";

    ChooseEventSreen();
    ~ChooseEventSreen() override;

    void destroy() override;

    [[nodiscard]] TextButton* option(int answer) const { return answer == 1 ? _option1.get() : _option2.get(); }
    [[nodiscard]] TextButton* closeBtn() const { return _closeBtn.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::unique_ptr<TextButton> _option1;
    std::unique_ptr<TextButton> _option2;
    std::unique_ptr<TextButton> _closeBtn;
};

}  // namespace kestoria
