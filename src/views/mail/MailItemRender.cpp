/*
 * Draws one mail as a grid row: the constructor builds the clip and finds its parts by name, and
 * setData writes each new mail into those same parts.
 */
#include "views/mail/MailItemRender.h"

#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/mail/MailInfo.h"

namespace kestoria {

MailItemRender::MailItemRender() {
    // The row is one tap target, its texts included.
    setMouseChildren(false);
    skin_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin_) return;
    skin_->setName("row");
    skin_->gotoAndStop(1);
    addChild(skin_);
    readIcon_ = std::dynamic_pointer_cast<platform::MovieClip>(skin_->getChildByName("readIcon"));
    mailTypeTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("mailTypeTxt"));
    mailContaintTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("mailContaintTxt"));
}

void MailItemRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const auto mail = item.record<MailInfo>();
    // ListCell has been given the item by now, so only the drawing is skipped for other records.
    if (!mail) return;
    if (readIcon_) readIcon_->gotoAndStop(mail->isRead ? 2 : 1);
    // Both strings leave MailInfo as finished markup, with typed text already escaped; escaping
    // them again would show the entities as letters.
    Language::setTxtByValue(mailTypeTxt_.get(), mail->senderLine("  "));
    Language::setTxtByValue(mailContaintTxt_.get(), mail->contentMarkup());
}

}  // namespace kestoria
