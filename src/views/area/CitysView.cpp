#include "views/area/CitysView.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/HtmlEntities.h"
#include "platform/text/TextField.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/area/ItemCityScreen.h"
#include "views/component/HPXItem.h"
#include "views/component/IconSeat.h"

#include <string>

namespace kestoria {

namespace {

enum Column : std::size_t { SEAT = 0, OWNER = 1, STYLE = 3, ENEMY = 8 };

std::shared_ptr<platform::Sprite> cityClip(const platform::Value& row) {
    return std::dynamic_pointer_cast<platform::Sprite>(
        ObjectUtils::GetInstanceByClassName(CodeName::of(CitysView::CITY_PREFIX, FieldReader::toText(row[STYLE]))));
}

}  // namespace

CitysView::CitysView() {
    setView(SKIN);
    for (int n = 1; n <= totalNum; ++n) {
        if (auto seat = dis<platform::Sprite>("seat_" + std::to_string(n))) {
            seats_[static_cast<std::size_t>(n - 1)] = std::make_unique<IconSeat>(std::move(seat));
        }
    }
}

CitysView::~CitysView() = default;

IconSeat* CitysView::seat(int n) const {
    return n >= 1 && n <= totalNum ? seats_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void CitysView::updateCitys(const platform::Value& rows) {
    if (rows.isNull()) return;
    const std::string& nickname = ModelLocator::Instance().playerProxy().Nickname;
    for (int n = 1; n <= totalNum; ++n) {
        IconSeat* place = seat(n);
        if (!place) continue;
        auto& item = items_[static_cast<std::size_t>(n - 1)];
        if (item) item->destroy();
        item.reset();
        const auto row = rowOf(rows, n - 1);
        auto clip = row ? cityClip(*row) : nullptr;
        if (!clip) {
            place->addDis(nullptr);
            continue;
        }
        // The library's placeholder for an unknown style has neither name nor marks.
        if (!clip->getChildByName("sign_myself_mc") || !clip->getChildByName("sign_other_mc")) {
            place->addDis(clip, 0, SeatBox::BOTTOM);
            continue;
        }
        item = std::make_unique<HPXItem>(clip);
        const std::string owner = FieldReader::toText((*row)[OWNER]);
        setText(std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("name_txt")).get(),
                ColorProtocol::getColorHtml(platform::HtmlEntities::escape(owner),
                                            ColorProtocol::getEnemyColor((*row)[ENEMY])));
        if (owner == nickname) {
            item->signMyself();
        } else {
            item->signOther();
        }
        place->addDis(clip, 0, SeatBox::BOTTOM);
    }
}

const std::shared_ptr<ItemCityScreen>& CitysView::pannel() {
    if (!card_) {
        card_ = std::make_shared<ItemCityScreen>();
        _panel = card_;
        ViewController::setCenter(*card_);
    }
    return card_;
}

void CitysView::onClick(platform::MouseEvent& event) {
    for (const auto* target = event.targetAs<platform::DisplayObject>(); target; target = target->parent()) {
        for (int n = 1; n <= totalNum; ++n) {
            if (IconSeat* place = seat(n); place && place->skin().get() == target) {
                onSeatClick(n);
                return;
            }
        }
    }
}

void CitysView::onSeatClick(int n) {
    const platform::Value& citys = ModelLocator::Instance().systerProxy().citys;
    if (citys.isNull()) return;
    const auto row = rowOf(citys, n - 1);
    if (!row) return;
    ItemCityScreen& card = *pannel();
    if (auto picture = cityClip(*row)) {
        picture->setMouseEnabled(false);
        picture->setMouseChildren(false);
        ObjectUtils::removeToButtom(*picture);
        if (card.icon()) card.icon()->addDis(picture);
    }
    card.show(*row);
    PopWiewController::PopView(card_);
}

void CitysView::destroy() {
    for (auto& item : items_) {
        if (item) item->destroy();
        item.reset();
    }
    for (auto& place : seats_) {
        if (place) place->destroy();
        place.reset();
    }
    card_.reset();
    AreaView::destroy();
}

}  // namespace kestoria
