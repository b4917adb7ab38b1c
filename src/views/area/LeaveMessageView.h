#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class TextButton;

// The dialog in which the player writes the message shown on the own city: OK saves what the
// field holds (200/11, at most its first 150 characters), Cancel closes.
class LeaveMessageView : public BaseView {
public:
    static constexpr std::string_view SKIN = "itemScreen.LeaveMessageMC";
    static constexpr std::size_t MESSAGE_LIMIT = 150;

    LeaveMessageView();
    ~LeaveMessageView() override;

    void setTitle(std::string_view text);
    // Puts a text into the field, beyond the typing limit when it is longer.
    void setInput(std::string_view text);
    [[nodiscard]] std::string input() const;

    [[nodiscard]] TextButton* okBtn() const { return okBtn_.get(); }
    [[nodiscard]] TextButton* noBtn() const { return noBtn_.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> noBtn_;
};

}  // namespace kestoria
