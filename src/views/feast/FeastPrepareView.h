#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class ListComponet;
class RadioButton;
class TextButton;

// The preparation window of a feast, which the head-up display opens at level three when the
// feast list asks for it: four drink seats that stay hidden, two of its twelve member seats, and
// buttons that do nothing but these: the invite button disables itself, the check box toggles,
// and close or dismiss ask whether to cancel the feast (OK: the window destroys itself and asks
// for a new feast window with EVENT_FEAST_DISCOUNT_FEAST).
class FeastPrepareView : public BaseView {
public:
    static constexpr std::string_view SKIN = "feast.FeastPrepareScreen";
    static constexpr int DRINKS = 4;
    static constexpr int MEMBERS = 12;
    static constexpr int MEMBERS_SHOWN = 2;

    FeastPrepareView();
    ~FeastPrepareView() override;

    void destroy() override;

    [[nodiscard]] ListComponet* drinks() const { return drinks_.get(); }
    [[nodiscard]] ListComponet* members() const { return members_.get(); }
    [[nodiscard]] TextButton* creatBtn() const { return creatBtn_.get(); }
    [[nodiscard]] RadioButton* chooseBtn() const { return chooseBtn_.get(); }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void askToClose();

    std::unique_ptr<ListComponet> drinks_;
    std::unique_ptr<ListComponet> members_;
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<TextButton> creatBtn_;
    std::unique_ptr<TextButton> startBtn_;
    std::unique_ptr<TextButton> disBtn_;
    std::unique_ptr<RadioButton> chooseBtn_;
};

}  // namespace kestoria
