/*
 * Keeps the selection in the frame of icon_, not in a flag, and finds the other members of a group
 * through one static registry of raw pointers. The constructor registers the button; leaveGroup()
 * takes it out again, from destroy() or the destructor, whichever runs first, so the registry
 * holds no dead button.
 */
#include "views/component/RadioButton.h"

#include "Global.h"

#include <algorithm>

namespace kestoria {

RadioButton::RadioButton(std::shared_ptr<platform::Sprite> skin, std::string_view label, std::string group)
    : BaseButton(std::move(skin)), group_(std::move(group)), icon_(requiredChild<platform::MovieClip>("icon_mc")) {
    groups()[group_].push_back(this);
    inGroup_ = true;
    showFrame(STATUS_NORMAL);
    setLabel(label);
    setSelect(false);
}

RadioButton::~RadioButton() { leaveGroup(); }

RadioButton::Registry& RadioButton::groups() {
    // Built on the first call, so it exists before a button registers, whatever the order of
    // static initialisation.
    static Registry registry;
    return registry;
}

const std::vector<RadioButton*>* RadioButton::group(std::string_view name) {
    const auto it = groups().find(name);
    return it == groups().end() ? nullptr : &it->second;
}

void RadioButton::leaveGroup() {
    if (!inGroup_) return;
    inGroup_ = false;
    const auto it = groups().find(group_);
    if (it == groups().end()) return;
    std::erase(it->second, this);
    // The emptied group is erased so that group() answers null for it, not an empty list.
    if (it->second.empty()) groups().erase(it);
}

bool RadioButton::select() const { return icon_ && icon_->currentFrame() == 2; }

void RadioButton::setSelect(bool on) {
    if (icon_) icon_->gotoAndStop(on ? 2 : 1);
}

const std::shared_ptr<platform::TextField>& RadioButton::textField() {
    if (!field_ && skin()) {
        field_ = childOf<platform::TextField>("label_txt");
        if (!field_) {
            field_ = std::make_shared<platform::TextField>();
            field_->setDefaultTextFormat(Global::DefaultTextButtonFormat());
            // The width is read before the field joins the skin, so the label does not count
            // towards its own position.
            field_->setX(skin()->width());
            skin()->addChild(field_);
        }
        field_->setAutoSize(platform::TextFieldAutoSize::Left);
        field_->setSelectable(false);
    }
    return field_;
}

void RadioButton::setLabel(std::string_view text) {
    if (!skin()) return;
    setText(textField().get(), text);
    platform::Sprite& s = *skin();
    // The scale goes back to 1 before measuring, because drawRect() works in the skin's own
    // coordinates: a skin 100 wide at scale 2 reports 200 and would get an area twice too wide.
    s.setScaleX(1);
    s.setScaleY(1);
    const double width = s.width();
    const double height = s.height();
    s.graphics().beginFill(0, 0);
    s.graphics().drawRect(0, 0, width, height);
    s.graphics().endFill();
}

void RadioButton::setWrappedLabel(double width) {
    if (const auto& field = textField()) {
        field->setWidth(width);
        field->setWordWrap(true);
    }
    // Comes after the field has its width, since setLabel() measures the skin to size the tap
    // area.
    setLabel("");
}

void RadioButton::setCurrStatus(int status) {
    // Hover and release arrive here as well and must not alter the choice; a disabled button
    // ignores presses too.
    if (!enabled() || status != STATUS_DOWN) return;
    if (group_.empty()) {
        setSelect(!select());
        return;
    }
    for (RadioButton* other : groups()[group_]) {
        if (other != this) other->setSelect(false);
    }
    setSelect(true);
}

void RadioButton::destroy() {
    leaveGroup();
    field_.reset();
    icon_.reset();
    BaseButton::destroy();
}

}  // namespace kestoria
