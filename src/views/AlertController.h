#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace kestoria {

class TextButton;

// The one modal alert, on top of the alert layer: a message and, by the button flags, an OK and
// a No button or a single close button. Showing it again replaces its text, buttons and
// callbacks (the replaced callbacks never run). Every OK press raises EVENT_SMELT_CD_CLEAR on
// the app bus before the OK callback; the close button runs the OK callback and raises nothing.
// The title and skin name are taken and not used: every alert wears AlertSkin.
class AlertController final : public BaseView {
public:
    static constexpr std::uint32_t YES = 1;
    static constexpr std::uint32_t NO = 2;
    static constexpr std::uint32_t OK = 4;
    static constexpr std::uint32_t CANCEL = 8;
    static constexpr std::uint32_t COLSED = 32768;
    using Callback = std::function<void()>;

    // The alert, made on first use.
    static const std::shared_ptr<AlertController>& Instance();
    static std::shared_ptr<AlertController> show(std::string_view message = {}, std::string_view title = {},
                                                 std::uint32_t flags = CANCEL, Callback okCallback = {},
                                                 std::string_view skinName = {}, Callback noCallback = {});

    // The alert layer; before it is set, a container of its own on no screen.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& rootMc();
    void setRootMc(std::shared_ptr<platform::DisplayObjectContainer> layer) { rootMc_ = std::move(layer); }

    // Null while hidden, or on a skin that lacks it.
    [[nodiscard]] TextButton* closeButton() const { return shownButton(closeBtn_); }
    [[nodiscard]] TextButton* okButton() const { return shownButton(okBtn_); }
    [[nodiscard]] TextButton* noButton() const { return shownButton(noBtn_); }
    [[nodiscard]] platform::TextField* messageField() const;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct Private {};

public:
    explicit AlertController(Private);
    ~AlertController() override;

private:
    [[nodiscard]] static TextButton* shownButton(const std::unique_ptr<TextButton>& button);
    std::unique_ptr<TextButton> button(std::string_view name) const;
    void setButtons(std::uint32_t flags);
    void close();

    std::unique_ptr<TextButton> closeBtn_;
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> noBtn_;
    Callback callback_;
    Callback noBtnCallBack_;
    std::shared_ptr<platform::DisplayObjectContainer> rootMc_;
};

}  // namespace kestoria
