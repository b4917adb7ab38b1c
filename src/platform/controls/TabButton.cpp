#include "platform/controls/TabButton.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// The plain boxes drawn where the bar has no skin for a state: dark enough that a light label
// reads on every one of them, the chosen tab the warmest.
constexpr std::uint32_t boxColor(TabState state) {
    switch (state) {
        case TabState::Up: return 0x2E3A4E;
        case TabState::Over: return 0x3D4C66;
        case TabState::Selected: return 0x8A6A2F;
        case TabState::Disabled: return 0x1E232C;
    }
    return 0x2E3A4E;
}

}  // namespace

TabButton::TabButton() : label_(std::make_shared<TextField>()) {
    label_->setName("label");
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    label_->setMultiline(true);
    label_->setWordWrap(true);
    addChild(label_);
    // The tab itself takes the pointer: its skin is made afresh when its state changes (the
    // pointer coming over it among them), and a tap must end on the object it began on.
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, &TabButton::onRollOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &TabButton::onRollOut);
    draw();
}

std::string TabButton::label() const { return text_; }

void TabButton::setLabel(const std::string& label) {
    text_ = label;
    draw();
}

void TabButton::setEnabled(bool on) {
    enabled_ = on;
    draw();
}

void TabButton::setSelected(bool on) {
    selected_ = on;
    draw();
}

TabState TabButton::state() const {
    if (!enabled_) return TabState::Disabled;
    if (selected_) return TabState::Selected;
    return over_ ? TabState::Over : TabState::Up;
}

void TabButton::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    draw();
}

void TabButton::setLooks(const Looks& looks) {
    looks_ = looks;
    if (skin_) removeChild(skin_.get());
    skin_.reset();
    draw();
}

void TabButton::onRollOver() {
    over_ = true;
    draw();
}

void TabButton::onRollOut() {
    over_ = false;
    draw();
}

void TabButton::draw() {
    const TabState now = state();
    const auto factory = looks_.skins.find(now);
    if (factory != looks_.skins.end() && factory->second) {
        if (!skin_ || skinState_ != now) {
            if (skin_) removeChild(skin_.get());
            skin_ = factory->second();
            if (skin_) addChildAt(skin_, 0);
        }
    } else if (skin_) {
        removeChild(skin_.get());
        skin_.reset();
    }
    skinState_ = now;
    graphics().clear();
    if (skin_) {
        skin_->setWidth(width_);
        skin_->setHeight(height_);
    } else {
        graphics().beginFill(boxColor(now));
        graphics().drawRect(0, 0, width_, height_);
        graphics().endFill();
    }
    // Every field set, so nothing of the last state's format stays.
    TextFormat format = TextFormat::fieldDefaults();
    format.apply(now == TabState::Disabled   ? looks_.disabledTextFormat
                 : now == TabState::Selected ? looks_.selectedTextFormat
                                             : looks_.textFormat);
    label_->setDefaultTextFormat(format);
    label_->setX(looks_.textPadding);
    label_->setWidth(std::max(0.0, width_ - 2 * looks_.textPadding));
    label_->setText(text_);
    label_->setHeight(std::min(height_, label_->textHeight() + 4));
    label_->setY(std::max(0.0, (height_ - label_->height()) / 2));
}

}  // namespace platform
