/*
 * Draws one name as a grid cell for two kinds of record: setData tries the item as a member, then
 * as an applicant, and takes the name from whichever fits. The constructor builds the skin and
 * finds its parts, and setSelected moves the ground's frame.
 */
#include "views/group/GroupItenRenderer.h"

#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/group/ApplyPlayerInfo.h"
#include "views/group/MemberInfo.h"

namespace kestoria {

GroupItenRenderer::GroupItenRenderer() {
    // With mouse children off, a click targets the cell itself and not the text or ground inside
    // it.
    setMouseChildren(false);
    skin_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin_) return;
    addChild(skin_);
    bgMc_ = std::dynamic_pointer_cast<platform::MovieClip>(skin_->getChildByName("bgMc"));
    labelTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("labelTxt"));
    if (bgMc_) bgMc_->gotoAndStop(1);
}

void GroupItenRenderer::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    std::string name;
    if (const auto member = item.record<MemberInfo>()) {
        name = member->memberName;
    } else if (const auto applicant = item.record<ApplyPlayerInfo>()) {
        name = applicant->applyName;
    } else {
        // An item of neither kind leaves the label as it was.
        return;
    }
    // A player's name is shown as typed.
    Language::setTxtByValue(labelTxt_.get(), MarkupText::escape(name));
}

void GroupItenRenderer::setSelected(bool on) {
    ListCell::setSelected(on);
    if (bgMc_) bgMc_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kestoria
