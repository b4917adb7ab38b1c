/*
 * Fills one list seat from the experience mode its base class holds, writing the name, rate, price
 * and cost icon into the skin. The background and icon are resolved once at construction, while
 * the text fields are looked up at each fill. A fill without a record empties and hides the seat,
 * and the next one with a record shows it again.
 */
#include "views/hero/TrainModeItemRender.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "models/train/TrainExpMode.h"
#include "views/component/SmallIconSeat.h"

#include <string>

namespace kestoria {

TrainModeItemRender::~TrainModeItemRender() = default;

TrainModeItemRender::TrainModeItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Named with its class because virtual dispatch inside a constructor stops here anyway: a
    // subclass's init would not run.
    TrainModeItemRender::init();
}

void TrainModeItemRender::init() {
    _bg = childOf<platform::MovieClip>("bgMc");
    if (_bg) _bg->gotoAndStop(1);
    if (auto seat = childOf<platform::Sprite>("icon")) icon_ = std::make_unique<SmallIconSeat>(std::move(seat));
    setSelected(false);
}

void TrainModeItemRender::showData() {
    const auto record = mode();
    if (!record) {
        clear();
        return;
    }
    if (!skin()) return;
    const auto name = childOf<platform::TextField>("moderTxt");
    const auto price = childOf<platform::TextField>("numTxt");
    if (name) name->setText(record->Name + "  " + std::to_string(record->AddedExp) + "%");
    // A cost of 0 blanks the price and passes a null icon, so nothing of the seat's previous mode
    // stays.
    const bool free = record->CostNum == 0;
    if (price) price->setText(free ? "" : std::to_string(record->CostNum));
    if (icon_) icon_->addIcon(free ? nullptr : CodeMatchIconUtils::getIconDatabyDorpType(record->CostType));
    skin()->setVisible(true);
}

void TrainModeItemRender::clear() {
    if (!skin()) return;
    for (const auto* field : {"moderTxt", "numTxt"}) {
        if (auto text = childOf<platform::TextField>(field)) text->setText("");
    }
    if (icon_) icon_->addIcon(nullptr);
    if (_bg) _bg->gotoAndStop(1);
    skin()->setVisible(false);
}

void TrainModeItemRender::destroy() {
    if (icon_) icon_->destroy();
    icon_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
