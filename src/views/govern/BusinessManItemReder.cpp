/*
 * Draws a merchant's picture and badge into a seat from the record held in _data. The constructor
 * makes the two icon seats and starts empty; once data is set, showData() fills them, or calls
 * clear() when there is no merchant. destroy() releases them before the base class.
 */
#include "views/govern/BusinessManItemReder.h"

#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/govern/BusinessManInfo.h"
#include "views/govern/TargetParterRender.h"

namespace kestoria {

namespace {

constexpr std::string_view PICTURE = "trader_";
constexpr std::string_view BADGE = "TradeAdd_";

}  // namespace

BusinessManItemReder::BusinessManItemReder(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    if (auto seat = childOf<platform::Sprite>("iconMc")) _iconMc = std::make_unique<IconSeat>(std::move(seat));
    if (auto seat = childOf<platform::Sprite>("smallIcon")) _smallIcon = std::make_unique<IconSeat>(std::move(seat));
    BusinessManItemReder::clear();
}

// Defined here because the header only declares IconSeat, and unique_ptr needs the full type to
// delete it.
BusinessManItemReder::~BusinessManItemReder() = default;

std::shared_ptr<BusinessManInfo> BusinessManItemReder::info() const { return _data.record<BusinessManInfo>(); }

void BusinessManItemReder::showData() {
    const auto man = info();
    if (!man || !skin()) {
        clear();
        return;
    }
    skin()->setVisible(true);
    if (_iconMc) {
        _iconMc->addDis(ObjectUtils::GetInstanceByClassName(TargetParterRender::assetName(PICTURE, man->id)));
        // The filter sits on the seat, not the picture, and is set both ways, so a seat reused for
        // an unhired merchant loses the hired look.
        setColorFilter(_iconMc->skin().get(), man->isGet ? &Matrix_Over : &Matrix_Default);
    }
    if (_smallIcon) {
        _smallIcon->addDis(ObjectUtils::GetInstanceByClassName(TargetParterRender::assetName(BADGE, man->id)));
    }
}

void BusinessManItemReder::clear() {
    if (_iconMc) _iconMc->addDis(nullptr);
    if (_smallIcon) _smallIcon->addDis(nullptr);
    ItemRender::clear();
}

// The look is the merchant's: hover and press leave it.
void BusinessManItemReder::setCurrStatus(int /*status*/) {}

void BusinessManItemReder::destroy() {
    // Resetting the pointers lets a later clear() or a second destroy() pass over them.
    for (auto* seat : {&_iconMc, &_smallIcon}) {
        if (*seat) (*seat)->destroy();
        seat->reset();
    }
    ItemRender::destroy();
}

}  // namespace kestoria
