/*
 * Shows one unit's clip in its seat and keeps a troop count beside it. show() hands the clip to
 * both the animator and the seat and takes the count from the record. From then on setBlood()
 * moves the count alone, leaving the record as it was.
 */
#include "views/fight/term/Unit.h"

#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"
#include "views/tip/SimpleTxtTip.h"

#include <algorithm>
#include <string>

namespace kestoria::term {

Unit::Unit(std::shared_ptr<platform::Sprite> seat) : seat_(std::move(seat)) { clear(); }

void Unit::show(std::shared_ptr<const UnitVO> unit) {
    if (!unit) {
        clear();
        return;
    }
    unit_ = std::move(unit);
    auto made = ObjectUtils::GetInstanceByClassName(CodeName::of("action_", unit_->type()));
    auto clip = std::dynamic_pointer_cast<platform::Sprite>(made);
    // An instance that is not a Sprite is wrapped in one, since the animator takes sprites.
    if (!clip) {
        clip = std::make_shared<platform::Sprite>();
        if (made) clip->addChild(made);
    }
    item_.setDis(clip);
    count_ = unit_->currNum();
    clip->setVisible(count_ > 0);
    seat_.addDis(clip);
    if (seat_.skin()) seat_.skin()->setVisible(true);
}

void Unit::clear() {
    item_.cancel();
    seat_.addDis(nullptr);
    unit_.reset();
    count_ = 0;
    if (seat_.skin()) seat_.skin()->setVisible(false);
}

void Unit::setScaleX(double scale) {
    // The absolute value keeps the fitted size and makes the call repeatable: at 0.8, a scale of
    // -1 gives -0.8 each time.
    if (const auto& clip = item_.clip()) clip->setScaleX(scale * std::abs(clip->scaleX()));
}

void Unit::setBlood(std::int64_t count, bool gain) {
    if (!unit_) return;
    const std::string text = (gain ? "+ " : "- ") + std::to_string(count);
    SimpleTxtTip::showMsg(text, TIP_X, TIP_Y, seat_.skin(), 0, gain ? GAIN_COLOR : LOSS_COLOR);
    // The tip shows the full change while the count is clamped: 30 less 50 gives 0, and 80 plus 50
    // with maxNum 100 gives 100.
    count_ = gain ? std::min<std::int64_t>(count_ + count, unit_->maxNum()) : std::max<std::int64_t>(count_ - count, 0);
    if (const auto& clip = item_.clip()) clip->setVisible(count_ > 0);
}

void Unit::destroy() {
    item_.cancel();
    seat_.destroy();
}

}  // namespace kestoria::term
