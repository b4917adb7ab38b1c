#include "views/component/TextButton.h"

#include "Global.h"
#include "models/protocol/UIShowProtocol.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/Stroker.h"
#include "views/component/IconButton.h"

#include <cmath>

namespace kestoria {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

}  // namespace

TextButton::TextButton(std::shared_ptr<platform::Sprite> skin) : BaseButton(std::move(skin)) {
    label_ = childOf<platform::TextField>("labelTxt");
    if (!label_) {
        label_ = std::make_shared<platform::TextField>();
        label_->setName("labelTxt");  // named as a skin's own label is
        label_->setDefaultTextFormat(Global::DefaultTextButtonFormat());
        label_->setSelectable(false);
        label_->setAutoSize(platform::TextFieldAutoSize::Left);
        this->skin()->addChild(label_);
        Stroker::defaultStroke(label_.get());
    }
    width_ = static_cast<int>(this->skin()->width());
    height_ = static_cast<int>(this->skin()->height());
}

std::unique_ptr<TextButton> TextButton::getInstance(const UIShowProtocol& row) {
    auto skin = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(ITEM_BUTTON_SKIN));
    auto button = std::make_unique<TextButton>(std::move(skin));
    button->setLabel(row.label());
    button->skin()->setName(std::string(row.iconName()));
    return button;
}

std::unique_ptr<TextButton> TextButton::labelled(std::shared_ptr<platform::Sprite> skin, std::string_view labelId) {
    if (!skin) return nullptr;
    auto button = std::make_unique<TextButton>(std::move(skin));
    if (!labelId.empty()) button->setLabel(Language::getLanguage(labelId));
    return button;
}

std::string TextButton::label() const { return label_ ? label_->text() : std::string(); }

void TextButton::setLabel(std::string_view text) {
    if (!label_) return;
    setText(label_.get(), text);
    seting();
}

void TextButton::seting() {
    // A label given here is placed by its text's width, so its field is as wide as its text: a
    // skin's centred field as wide as the button would centre the text a second time. A skin's
    // label that is never set keeps the place and alignment the skin gives it.
    label_->setAutoSize(platform::TextFieldAutoSize::Left);
    label_->setDefaultTextFormat(Global::DefaultTextButtonFormat());
    label_->setText(label_->text());
    if (width_ <= label_->textWidth()) {
        platform::TextFormat small;
        small.font = Global::DefaultFont();
        small.size = SMALL_LABEL_SIZE;
        small.color = WHITE;
        small.bold = true;
        label_->setDefaultTextFormat(small);
        label_->setText(label_->text());
    }
    centreLabel();
}

void TextButton::centreLabel() {
    // Placed in the button's pixels as drawn; a skin scaled to its box holds the label in its
    // own, scaled space.
    const double scaleX = skin()->scaleX() == 0 ? 1 : std::abs(skin()->scaleX());
    const double scaleY = skin()->scaleY() == 0 ? 1 : std::abs(skin()->scaleY());
    label_->setX(std::floor((width_ - label_->textWidth()) / 2) / scaleX);
    label_->setY(std::floor((height_ - label_->textHeight()) / 2) / scaleY);
}

void TextButton::setCurrStatus(int status) {
    if (manyFrames()) {
        BaseButton::setCurrStatus(status);
        return;
    }
    switch (status) {
        case STATUS_NORMAL: setColorFilter(skin().get(), nullptr); break;
        case STATUS_OVER: setColorFilter(skin().get(), &Matrix_OVER); break;
        case STATUS_DOWN: setColorFilter(skin().get(), &Matrix_DOWN); break;
        case STATUS_DISABLE: setColorFilter(skin().get(), &IconButton::Matrix_Default); break;
        default: break;
    }
}

void TextButton::setEnabled(bool on) {
    if (!skin()) return;
    if (manyFrames()) {
        showFrame(on ? STATUS_NORMAL : STATUS_DISABLE);
        if (label_ && label_->parent() == skin().get()) skin()->addChild(label_);
    } else {
        setColorFilter(skin().get(), on ? nullptr : &IconButton::Matrix_Default);
    }
    setEnabledFlag(on);
}

void TextButton::destroy() {
    label_.reset();
    BaseButton::destroy();
}

}  // namespace kestoria
