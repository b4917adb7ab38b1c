/*
 * Handles a mine's card: its picture, the fight to take it and the release of it. The picture is
 * built here from the row's style, and the row then goes on to OccupiedCard. Giving a mine up
 * takes two exchanges: the drop is requested, and when its success event arrives the mines of the
 * current block are asked for again.
 */
#include "views/area/ItemMineScreen.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/fight/FightChain.h"

namespace kestoria {

using namespace CommandCodes;

// A mine row: seat, mine id, production, style, occupier, occupier's level, end of occupation.
ItemMineScreen::ItemMineScreen() : OccupiedCard(SKIN, {1, 2, 4, 5, 6}, 20) {}

void ItemMineScreen::show(const platform::Value& row) {
    // Column 3 is the style, the one that the constructor's list 1, 2, 4, 5, 6 passes over.
    auto picture = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        ObjectUtils::GetInstanceByClassName(CodeName::of(MINE_PREFIX, FieldReader::toText(row[3]))));
    if (picture) {
        for (const auto name : {"sign_myself_mc", "name_txt"}) {
            if (auto child = picture->getChildByName(name)) child->setVisible(false);
        }
        if (icon_) icon_->addDis(picture);
    }
    OccupiedCard::show(row);
}

void ItemMineScreen::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (isClose(event) || (target && target->name() == "mine_rushBtn")) {
        hide();
        return;
    }
    const TextButton* button = buttonAt(event);
    if (!button) return;
    const std::string name = button->skin()->name();
    if (name == UIShowProtocol::BTN_Occupy.iconName()) {
        hide();
        FightChain::instance().attack(World::FAMILY, World::TAKE_MINE, platform::Value::array({id()}),
                                      GameDefine::EVENT_TAKE_MINE_SUCESSES, [] {
                                          ViewController::Instance().showMain();
                                          ViewController::Instance().showAreaFoodView(1);
                                      });
    } else if (name == UIShowProtocol::BTN_Abandon.iconName()) {
        // The listener is added before the request, and the card hides without waiting for the
        // answer.
        listen(GameDefine::EVENT_DROP_MINE_SUCESSES, &ItemMineScreen::onDropped);
        request(World::FAMILY, World::DROP_MINE, platform::Value::array({id()}));
        hide();
    }
}

void ItemMineScreen::onDropped() {
    // Listening ends with the first success, so a later one does not ask for the mines again. The
    // block is read now, so it is the one current when the answer comes.
    unlisten(GameDefine::EVENT_DROP_MINE_SUCESSES, &ItemMineScreen::onDropped);
    request(World::FAMILY, World::MINES,
            platform::Value::array({ModelLocator::Instance().systerProxy().areaCurrBlockId}));
}

}  // namespace kestoria
