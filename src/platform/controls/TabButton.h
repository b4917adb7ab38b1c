#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class TextField;

// The look a tab is drawn in: disabled over everything, then selected, then under the pointer.
enum class TabState { Up, Over, Selected, Disabled };

// One tab of a tab bar: a fixed-size box with its label, which may wrap to several lines, drawn
// in its state with that state's text format and skin (a plain box where no skin is given).
class TabButton : public Sprite {
public:
    using SkinFactory = std::function<std::shared_ptr<DisplayObject>()>;

    // The bar's looks, shared by its tabs.
    struct Looks {
        TextFormat textFormat;
        TextFormat selectedTextFormat;
        TextFormat disabledTextFormat;
        double textPadding = 5;
        std::map<TabState, SkinFactory> skins;
    };

    TabButton();

    [[nodiscard]] std::string label() const;
    void setLabel(const std::string& label);
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    [[nodiscard]] bool selected() const { return selected_; }
    void setSelected(bool on);
    [[nodiscard]] TabState state() const;
    [[nodiscard]] const std::shared_ptr<TextField>& labelField() const { return label_; }

    void setSize(double width, double height);
    void setLooks(const Looks& looks);

private:
    void onRollOver();
    void onRollOut();
    void draw();

    std::shared_ptr<TextField> label_;
    std::shared_ptr<DisplayObject> skin_;
    TabState skinState_ = TabState::Up;
    Looks looks_;
    std::string text_;
    double width_ = 100;
    double height_ = 22;
    bool enabled_ = true;
    bool selected_ = false;
    bool over_ = false;
};

}  // namespace platform
