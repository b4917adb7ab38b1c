/*
 * Fills a speech box with a coloured name, a line of text and a face. The constructor looks up the
 * skin and its parts once, show() refills them for each speech, and destroy() takes the box off
 * the screen.
 */
#include "views/fight/term/HeroInfoView.h"

#include "models/protocol/ColorProtocol.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/ObjectUtils.h"

namespace kestoria::term {

HeroInfoView::HeroInfoView() {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    // An empty sprite stands in when the skin is not a Sprite; it has no named children, so show()
    // then finds no label or face to fill.
    if (!skin_) skin_ = std::make_shared<platform::Sprite>();
    label_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("labelTxt"));
    if (auto seat = std::dynamic_pointer_cast<platform::Sprite>(skin_->getChildByName("icon_seat"))) {
        face_ = std::make_unique<IconSeat>(std::move(seat));
    }
}

void HeroInfoView::show(std::string_view name, std::string_view faceId, std::string_view text) {
    if (label_) {
        label_->setHtmlText(ColorProtocol::getColorHtml(platform::HtmlEntities::escape(name), ColorProtocol::CHAR_COLOR_2) +
                            ColorProtocol::getColorHtml(text, ColorProtocol::YELLOW));
    }
    if (face_) face_->addDis(BitmapUtils::getHeroface(faceId));
}

void HeroInfoView::destroy() {
    if (face_) face_->destroy();
    face_.reset();
    if (skin_) ObjectUtils::removeSelf(skin_.get());
}

}  // namespace kestoria::term
