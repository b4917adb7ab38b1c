/*
 * Fills one row of a list: the constructor builds the clip and looks up its parts once, and
 * setData rewrites the text line each time the list hands the cell a record.
 */
#include "views/govern/item/SmeltTermRender.h"

#include "models/weave/TeamListVo.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"

namespace kestoria {

SmeltTermRender::SmeltTermRender() {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin_) return;
    addChild(skin_);
    labelTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("labelTxt"));
    joinBtn_ = TextButton::labelled(std::dynamic_pointer_cast<platform::Sprite>(skin_->getChildByName("joinBtn")),
                                    "2012,11001");
}

SmeltTermRender::~SmeltTermRender() {
    if (joinBtn_) joinBtn_->destroy();
}

void SmeltTermRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const auto team = item.record<TeamListVo>();
    if (!skin_) return;
    // A record that is missing or of another type hides the row, so a reused cell doesn't go on
    // showing its former team.
    skin_->setVisible(team != nullptr);
    if (!team) return;
    // The creator's name is escaped so that its characters can't be read as markup. A team with 3
    // of 5 places taken ends in "3/5".
    Language::setTxtByLanID(labelTxt_.get(), LINE,
                            {team->mineralName(), MarkupText::escape(team->createrName()), team->lvlLimit(),
                             std::to_string(team->currNum()) + "/" + std::to_string(team->maxNum())});
}

}  // namespace kestoria
