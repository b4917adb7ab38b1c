/*
 * Fills the seat grid with cities and opens a card for the one tapped. Drawing and tapping build
 * the class name the same way, so the card's picture matches the seat. A tap reads the rows again
 * from the model's citys, not from what updateCitys was given, so both must hold the same page.
 */
#include "views/area/CitysView.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/HtmlEntities.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/area/ItemCityScreen.h"
#include "views/component/IconSeat.h"

#include <string>

namespace kestoria {

namespace {

enum Column : std::size_t { OWNER = 1, STYLE = 3, ENEMY = 8 };

std::string cityClass(const platform::Value& row) {
    return CodeName::of(CitysView::CITY_PREFIX, FieldReader::toText(row[STYLE]));
}

}  // namespace

CitysView::CitysView() {
    setView(SKIN);
    makeSeats();
}

CitysView::~CitysView() = default;

void CitysView::updateCitys(const platform::Value& rows) {
    const std::string& nickname = ModelLocator::Instance().playerProxy().Nickname;
    drawRows(rows, [&nickname](const platform::Value& row) {
        const std::string owner = FieldReader::toText(row[OWNER]);
        // The owner is escaped for the markup, while the own mark compares the raw name; comparing
        // the escaped one would miss a nickname with & in it.
        return SeatLook{cityClass(row),
                        ColorProtocol::getColorHtml(platform::HtmlEntities::escape(owner),
                                                    ColorProtocol::getEnemyColor(row[ENEMY])),
                        owner == nickname};
    });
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
    if (const int n = seatAt(event)) onSeatClick(n);
}

void CitysView::onSeatClick(int n) {
    const platform::Value& citys = ModelLocator::Instance().systerProxy().citys;
    if (citys.isNull()) return;
    const auto row = rowOf(citys, n - 1);
    if (!row) return;
    ItemCityScreen& card = *pannel();
    // A new instance is made for the card, so the one on the seat stays in the grid.
    if (auto picture = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(cityClass(*row)))) {
        picture->setMouseEnabled(false);
        picture->setMouseChildren(false);
        ObjectUtils::removeToButtom(*picture);
        if (card.icon()) card.icon()->addDis(picture);
    }
    card.show(*row);
    PopWiewController::PopView(card_);
}

void CitysView::destroy() {
    // _panel still holds the card here, so the base can destroy it after this pointer is gone.
    card_.reset();
    AreaView::destroy();
}

}  // namespace kestoria
