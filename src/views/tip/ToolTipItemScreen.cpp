/*
 * Shows a line of text on a background that is resized with it. The constructor binds the label
 * and the background from the skin, and setLabel refits them on each new text. After destroy both
 * are released, so setLabel does nothing and label gives an empty string.
 */
#include "views/tip/ToolTipItemScreen.h"

#include "platform/text/TextField.h"
#include "platform/text/TextFieldAutoSize.h"
#include "utils/ObjectUtils.h"

namespace kestoria {

ToolTipItemScreen::ToolTipItemScreen()
    : BaseComponet(std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS))) {
    labelTxt_ = requiredChild<platform::TextField>("labelTxt");
    labelTxt_->setAutoSize(platform::TextFieldAutoSize::Left);
    bg_ = requiredChild<platform::DisplayObject>("bg_mc");
    skin()->setMouseChildren(false);
    skin()->setMouseEnabled(false);
}

void ToolTipItemScreen::setLabel(std::string_view text) {
    // This check covers bg_ too, since destroy releases the two together.
    if (!labelTxt_) return;
    labelTxt_->setHtmlText(text);
    // The text is set first because the label's width follows from it. With the label at x = 8,
    // the background at x = 3 and a label 100 wide, the background becomes 100 + 2 * 5 = 110.
    bg_->setWidth(labelTxt_->width() + 2 * (labelTxt_->x() - bg_->x()));
}

std::string ToolTipItemScreen::label() const { return labelTxt_ ? labelTxt_->text() : std::string(); }

void ToolTipItemScreen::destroy() {
    labelTxt_.reset();
    bg_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
