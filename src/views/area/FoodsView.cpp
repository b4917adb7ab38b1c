/*
 * Shows the farm fields of the page and who holds each one. It does not use the base's seats: the
 * constructor wraps the skin's own sprites as HPXItem objects, and rowOf is what it shares with
 * the seat grid. The cycle starts in show, which listens and asks; update_foods then redraws from
 * the model's foods when the event comes. A tap looks the row up again in that same model and
 * fills the card from it.
 */
#include "views/area/FoodsView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/area/ItemFoodScreen.h"
#include "views/component/HPXItem.h"
#include "views/component/IconSeat.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::size_t OCCUPIER = 3;

}  // namespace

FoodsView::FoodsView() {
    setView(SKIN);
    for (int n = 1; n <= totalNum; ++n) {
        if (auto skin = dis<platform::Sprite>("F_2004_" + std::to_string(n))) {
            // With the children off, a tap on the name or a mark reports the field's skin itself
            // as target, which onClick compares directly without climbing parents.
            skin->setMouseChildren(false);
            fields_[static_cast<std::size_t>(n - 1)] = std::make_unique<HPXItem>(std::move(skin));
        }
    }
}

FoodsView::~FoodsView() = default;

HPXItem* FoodsView::field(int n) const {
    return n >= 1 && n <= totalNum ? fields_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void FoodsView::show() {
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    listen(GameDefine::EVENT_FOOD_UPDATA, &FoodsView::update_foods);
    request(World::FAMILY, World::FARMS, platform::Value::array());
}

void FoodsView::update_foods() {
    const platform::Value& foods = ModelLocator::Instance().systerProxy().foods;
    if (foods.isNull()) return;
    const std::string& nickname = ModelLocator::Instance().playerProxy().Nickname;
    for (int n = 1; n <= totalNum; ++n) {
        HPXItem* item = field(n);
        if (!item) continue;
        const auto row = rowOf(foods, n - 1);
        // A missing row and an empty occupier are treated alike: the name is blanked and the item
        // hidden. For field 3 the row looked up is the one with 2 in column 0.
        const std::string occupier = row ? FieldReader::toText((*row)[OCCUPIER]) : std::string();
        auto* skin = dynamic_cast<platform::DisplayObjectContainer*>(item->skin().get());
        if (skin) {
            if (auto name = std::dynamic_pointer_cast<platform::TextField>(skin->getChildByName("name_txt"))) {
                name->setText(occupier);
            }
        }
        if (occupier.empty()) {
            item->hide();
        } else if (occupier == nickname) {
            item->signMyself();
        } else {
            item->signOther();
        }
    }
}

const std::shared_ptr<ItemFoodScreen>& FoodsView::panel() {
    if (!card_) {
        card_ = std::make_shared<ItemFoodScreen>();
        _panel = card_;
        ViewController::setCenter(*card_);
    }
    return card_;
}

void FoodsView::onClick(platform::MouseEvent& event) {
    for (int n = 1; n <= totalNum; ++n) {
        HPXItem* item = field(n);
        if (!item || item->skin().get() != event.target()) continue;
        const platform::Value& foods = ModelLocator::Instance().systerProxy().foods;
        if (foods.isNull()) return;
        const auto row = rowOf(foods, n - 1);
        if (!row) return;
        ItemFoodScreen& card = *panel();
        card.show(*row);
        // The card gets a copy, because the field's own skin has to stay on the page.
        if (auto picture = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::copy(*item->skin()))) {
            picture->setMouseEnabled(false);
            picture->setMouseChildren(false);
            ObjectUtils::removeToButtom(*picture);
            if (card.icon()) card.icon()->addDis(picture);
        }
        PopWiewController::PopView(card_);
        return;
    }
}

void FoodsView::destroy() {
    for (auto& item : fields_) {
        if (item) item->destroy();
        item.reset();
    }
    // The base still reaches the card through _panel and destroys it there.
    card_.reset();
    AreaView::destroy();
}

}  // namespace kestoria
