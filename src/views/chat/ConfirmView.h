#pragma once

#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class TextButton;

// Asks whether to take a name off the blacklist. Each button closes it and calls callBack: OK
// with the name, CANCEL and close with the empty text.
class ConfirmView : public BaseView {
public:
    static constexpr std::string_view SKIN = "chat.ConfirmMc";

    explicit ConfirmView(const std::string& name);
    ~ConfirmView() override;

    // The name asked about, in the question.
    void showData(const std::string& name);
    [[nodiscard]] const std::string& name() const { return name_; }

    std::function<void(const std::string&)> callBack;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::string name_;
    std::unique_ptr<TextButton> delBtn_;
    std::unique_ptr<TextButton> cancelBtn_;
    std::unique_ptr<TextButton> closeBtn_;
};

}  // namespace kestoria
