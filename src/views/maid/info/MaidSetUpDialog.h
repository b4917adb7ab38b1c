#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// Base of the set-up dialogs that the maid's type grid shows on the task tab: the skin's
// `confimBtn` (captioned OK) runs confirm(), its `closeBtn` takes the dialog off the tab. A
// dialog leaves the tab without being destroyed, so that it keeps what the player left in it.
class MaidSetUpDialog : public BaseView {
public:
    ~MaidSetUpDialog() override;

    void destroy() override;

    [[nodiscard]] TextButton* confirmBtn() const { return _confirmBtn.get(); }
    [[nodiscard]] TextButton* closeBtn() const { return _closeBtn.get(); }

protected:
    explicit MaidSetUpDialog(std::string_view skin);

    virtual void confirm() = 0;
    // A tap on anything but the two buttons.
    virtual void onOtherClick(const platform::DisplayObject* /*target*/) {}
    // Sends the create request (303/9) with these fields and takes the dialog off the tab.
    void create(platform::Value fields);
    void close();

private:
    void onClick(platform::MouseEvent& event) final;

    std::unique_ptr<TextButton> _confirmBtn;
    std::unique_ptr<TextButton> _closeBtn;
};

}  // namespace kestoria
