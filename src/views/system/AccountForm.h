#pragma once

#include "views/base/BaseView.h"
#include "views/component/InputTextGroup.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class IconButton;
class TextButton;

// What the binding and the password forms share: OK (2012,07028), Back (2012,09063) and close,
// masked native entries over placeholders of the skin, the rule for names and passwords, and
// the tip. OK runs confirm(); Back and close run leave().
class AccountForm : public BaseView {
public:
    static constexpr std::size_t MIN_CHARS = 6;
    static constexpr std::size_t MAX_CHARS = 16;

    // 6 to 16 characters, each a to z, A to Z or 0 to 9.
    [[nodiscard]] static bool followsRule(std::string_view text);

    ~AccountForm() override;

    [[nodiscard]] InputText* entry(std::size_t i) const { return entries_ ? entries_->at(i) : nullptr; }
    void destroy() override;

protected:
    AccountForm(std::string_view skin, std::vector<std::string_view> maskedFields);

    virtual void confirm() = 0;
    virtual void leave() = 0;
    void onClick(platform::MouseEvent& event) override;

    [[nodiscard]] std::string typed(std::size_t i) const { return entries_ ? entries_->text(i) : std::string(); }
    static void tip(std::string_view id);

    std::unique_ptr<InputTextGroup> entries_;

private:
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> backBtn_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
