/*
 * Fills a seat of the channel picker: the label id in column 1 of its row selects both the text
 * and its colour, and a null record clears the seat.
 */
#include "views/chat/CharItemRender.h"

#include "models/protocol/ColorProtocol.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

namespace kestoria {

CharItemRender::CharItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {}

void CharItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    const std::string labelId = FieldReader::text(_data.value()[1]);
    setLabel(ColorProtocol::getColorHtml(Language::getLanguage(labelId), ColorProtocol::getChannelColorByLabel(labelId)));
}

}  // namespace kestoria
