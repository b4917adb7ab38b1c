/*
 * Keeps one message box for the program and shows it in whichever container a caller passes. The
 * constructor takes the box, its text field and its close button from a skin; settipsTxt fills and
 * places the box. The close button and the destructor both go through close, which only detaches
 * the box, so the same one can be shown again.
 */
#include "views/tip/TipsAlert.h"

#include "platform/core/SingletonSlot.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconButton.h"

namespace kestoria {

TipsAlert& TipsAlert::instance() {
    static platform::SingletonSlot<TipsAlert> slot;
    return slot.get([] { return std::unique_ptr<TipsAlert>(new TipsAlert()); });
}

TipsAlert::TipsAlert() {
    box_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName("UIBase.TipsAlertMc"));
    // Without the skin an empty sprite stands in, so box_ is never null; the text and the button
    // are then missing, and their uses check for that.
    if (!box_) box_ = std::make_shared<platform::Sprite>();
    text_ = std::dynamic_pointer_cast<platform::TextField>(box_->getChildByName("tipsTxt"));
    if (auto skin = std::dynamic_pointer_cast<platform::Sprite>(box_->getChildByName("closeBtn"))) {
        closeBtn_ = std::make_unique<IconButton>(std::move(skin));
        closeBtn_->addEventListener(platform::MouseEvent::CLICK, this, &TipsAlert::close);
    }
}

TipsAlert::~TipsAlert() {
    if (closeBtn_) closeBtn_->destroy();
    close();
}

void TipsAlert::settipsTxt(std::string_view text, const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (text_) text_->setHtmlText(text);
    // Without a container only the text changes, and the box stays where it is, shown or not.
    if (!container) return;
    // Half of the space left over goes on each side: a box 300 wide in a container 800 wide sits
    // at x = 250.
    box_->setX((container->width() - box_->width()) / 2);
    box_->setY((container->height() - box_->height()) / 2);
    container->addChild(box_);
}

void TipsAlert::close() {
    ObjectUtils::removeSelf(box_.get());
}

}  // namespace kestoria
