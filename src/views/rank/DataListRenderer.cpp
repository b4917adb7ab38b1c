/*
 * Builds one table row from a library clip and fills its four fields from a RankingInfo each time
 * the list hands it an item. The fields are looked up once by name and kept, so a later setData()
 * only writes text. Without the clip the constructor stops early and the field pointers stay null.
 */
#include "views/rank/DataListRenderer.h"

#include "platform/display/DisplayObjectContainer.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/rank/RankingInfo.h"

#include <string>

namespace kestoria {

DataListRenderer::DataListRenderer() {
    // Taps land on the row itself, not on the text fields inside it.
    setMouseChildren(false);
    auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    if (!skin) return;
    skin->setName("row");
    addChild(skin);
    const auto field = [&skin](std::string_view name) {
        return std::dynamic_pointer_cast<platform::TextField>(skin->getChildByName(name));
    };
    nameTxt_ = field("nameTxt");
    guildTxt_ = field("guildTxt");
    lvTxt_ = field("lvTxt");
    rankTxt_ = field("rankTxt");
}

void DataListRenderer::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    const auto info = item.record<RankingInfo>();
    if (!info) return;
    // Names are the players' own: shown as typed, never as markup.
    Language::setTxtByValue(nameTxt_.get(), MarkupText::escape(info->name));
    Language::setTxtByValue(guildTxt_.get(), MarkupText::escape(info->guild));
    Language::setTxtByValue(lvTxt_.get(), MarkupText::escape(info->level));
    Language::setTxtByValue(rankTxt_.get(), std::to_string(info->num));
}

}  // namespace kestoria
