/*
 * Draws one list row as a name and a level on a two-frame clip: the constructor finds the text
 * fields once, setData fills them, and setSelected moves the clip.
 */
#include "views/govern/SmeltMemberRender.h"

#include "utils/FieldReader.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/base/BaseView.h"

namespace kestoria {

namespace {

constexpr std::size_t NAME = 1;
constexpr std::size_t LEVEL = 2;

}  // namespace

SmeltMemberRender::SmeltMemberRender() {
    setMouseChildren(false);
    skin_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin_) return;
    addChild(skin_);
    nameTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("nameTxt"));
    lvTxt_ = std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("lvTxt"));
    skin_->gotoAndStop(1);
}

void SmeltMemberRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const platform::Value& row = item.value();
    if (!skin_) return;
    // A row that is not an array hides the clip, and its old texts stay until the next member row.
    skin_->setVisible(row.isArray());
    if (!row.isArray()) return;
    // Escaped so that markup characters in a member's name show as plain text.
    BaseView::setText(nameTxt_.get(), MarkupText::escape(FieldReader::toText(row[NAME])));
    BaseView::setText(lvTxt_.get(), "Lv." + FieldReader::toText(row[LEVEL]));
}

void SmeltMemberRender::setSelected(bool on) {
    ListCell::setSelected(on);
    if (skin_) skin_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kestoria
