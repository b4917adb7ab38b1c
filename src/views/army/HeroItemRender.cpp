#include "views/army/HeroItemRender.h"

#include "models/train/HeroInfo.h"
#include "utils/BitmapUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int LIT_FRAME = 2;

}  // namespace

HeroItemRender::HeroItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    if (auto seat = childOf<platform::Sprite>("iconSeat")) iconSeat_ = std::make_unique<IconSeat>(std::move(seat));
}

HeroItemRender::~HeroItemRender() = default;

void HeroItemRender::showData() {
    const auto hero = _data.record<HeroInfo>();
    if (!hero) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    setText(_label.get(), (hero->IsTrain ? "*LV." : "LV.") + hero->Lv, true);
    if (iconSeat_) iconSeat_->addDis(BitmapUtils::getHeroface(hero->Face));
}

void HeroItemRender::clear() {
    if (iconSeat_) iconSeat_->addDis(nullptr);
    ItemRender::clear();
}

void HeroItemRender::setSelected(bool on) {
    _selected = on;
    if (_bg) _bg->gotoAndStop(on ? LIT_FRAME : NORMAL_FRAME);
    setColorFilter(skin().get(), nullptr);
}

void HeroItemRender::mouseHandler(platform::MouseEvent& event) {
    if (_selected || !_bg) return;
    if (event.type() == platform::MouseEvent::MOUSE_OVER) {
        _bg->gotoAndStop(LIT_FRAME);
    } else if (event.type() == platform::MouseEvent::MOUSE_OUT) {
        _bg->gotoAndStop(NORMAL_FRAME);
    }
}

void HeroItemRender::destroy() {
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
