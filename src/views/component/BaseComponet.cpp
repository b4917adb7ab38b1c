/*
 * Ties a widget to its skin and forwards events to it. The constructor refuses a null skin, so a
 * subclass whose skin lookup yields null fails there. After destroy() nothing is forwarded:
 * dispatchEvent answers true, the two listener queries false.
 */
#include "views/component/BaseComponet.h"

namespace kestoria {

BaseComponet::BaseComponet(std::shared_ptr<platform::Sprite> skin) : skin_(std::move(skin)) {
    if (!skin_) throw std::invalid_argument("a widget needs a skin");
}

bool BaseComponet::dispatchEvent(platform::Event& event) { return skin_ ? skin_->dispatchEvent(event) : true; }

bool BaseComponet::willTrigger(std::string_view type) const { return skin_ && skin_->willTrigger(type); }

bool BaseComponet::hasEventListener(std::string_view type) const { return skin_ && skin_->hasEventListener(type); }

// The text is passed on unescaped, so markup inside it takes effect.
void BaseComponet::setText(platform::TextField* field, std::string_view text, bool bold) {
    if (!field) return;
    if (bold) field->setHtmlText("<b>" + std::string(text) + "</b>");
    else field->setHtmlText(text);
}

void BaseComponet::destroy() {
    releaseKit();
    skin_.reset();
}

std::string BaseComponet::missingChild(std::string_view name) const {
    std::string skinName = skin_->className().empty() ? skin_->name() : skin_->className();
    return "the skin \"" + skinName + "\" has no \"" + std::string(name) + "\" of the kind the widget needs";
}

}  // namespace kestoria
