/*
 * Carries out script actions on one army slot by combining unit animations, tweens and the message
 * box. Actions that walk go through walkTo(), whose end calls arrive(); that compares the position
 * with the record's points and raises the matching event. Lunges, recoils and the winner's advance
 * go through moveTo(), which ends without an event. Nearly all of it depends on data_, so
 * setData() has to come before the actions.
 */
#include "views/fight/term/Army.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/fight/term/SceneEvent.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kestoria::term {

namespace {

constexpr int FIRST_FRAME = 1;

// A count of the script: a whole number, 0 when it is none.
std::int64_t countOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "120" gives 120, while "12a", " 12", an empty text and a
    // number too large for 64 bits give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

Army::Army(bool isAtt) : isAtt_(isAtt) {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(isAtt ? ATT_SKIN : DEF_SKIN));
    // An empty sprite stands in when the skin cannot be made, so the unit group has a parent in
    // either case.
    if (!skin_) skin_ = std::make_shared<platform::Sprite>();
    addChild(skin_);
    group_ = std::make_unique<UnitGroup>(skin_);
}

Army::~Army() {
    if (group_) group_->destroy();
}

void Army::setData(std::shared_ptr<ArmyVO> record) {
    hideMessage();
    isFire_ = false;
    group_->clear();
    data_ = std::move(record);
    // Tested after the clearing, so a null record empties the slot. A record without a start point
    // leaves the slot where it stood.
    if (!data_) return;
    if (const auto& start = data_->startPoint()) {
        setX(start->x);
        setY(start->y);
    }
    group_->show(data_->units());
}

HeroInfoView& Army::info() {
    if (!info_) {
        info_ = std::make_unique<HeroInfoView>();
        info_->skin()->setX(INFO_X);
        info_->skin()->setY(INFO_Y);
    }
    return *info_;
}

void Army::gotoScene(const ActionVO&) {
    if (!data_ || !data_->firePoint()) return;
    showMessage(Language::getLanguage(ENTER_TEXT));
    walkTo(*data_->firePoint());
    dispatchEvent(SceneEvent(SceneEvent::SHOW));
}

void Army::exitScene(const ActionVO&) {
    group_->setScaleX(-1);
    showMessage(Language::getLanguage(LEAVE_TEXT));
    // Without a start point the message shows but no walk begins, and so no EXIT follows.
    if (data_ && data_->startPoint()) walkTo(*data_->startPoint());
}

void Army::winFgiht(const ActionVO& action) {
    showMessage(Language::getLanguage(WIN_TEXT) + action.action());
    group_->play("win");
    // Uses moveTo() rather than walkTo(), so reaching the fire point here does not raise Fire a
    // second time.
    if (data_ && data_->firePoint()) moveTo(*data_->firePoint(), WIN_MOVE_MS);
}

void Army::attack(const ActionVO&) {
    group_->play("attack");
    move(true);
}

void Army::beHurt(const ActionVO&) { group_->play("hurt"); }

void Army::disBlood(const ActionVO& action) {
    group_->play("hurt");
    // The unit and the number of troops both come as text; the last argument tells a gain from a
    // loss.
    group_->setBlood(countOf(action.unitId()), countOf(action.action()), false);
}

void Army::addBlood(const ActionVO& action) {
    group_->play("attack");
    group_->setBlood(countOf(action.unitId()), countOf(action.action()), true);
}

void Army::chageRoad() {
    if (!data_ || !data_->firePoint()) return;
    // Placed there at once, without a walk, an event or a change to isFire_.
    setX(data_->firePoint()->x);
    setY(data_->firePoint()->y);
}

void Army::walkTo(platform::Point to) {
    stopMove();
    group_->play("move");
    // shared_from_this() requires the slot to be owned by a shared_ptr, as FightScene does with
    // make_shared.
    const auto self = std::static_pointer_cast<Army>(shared_from_this());
    platform::Tween::to(self, WALK_MS,
                        {.to = {{platform::TweenProperty::x(), to.x}, {platform::TweenProperty::y(), to.y}},
                         .ease = platform::Ease::linear,
                         .onComplete = [weak = std::weak_ptr<Army>(self), to] {
                             // The callback holds the slot weakly, so it does not keep it alive by
                             // itself.
                             const auto army = weak.lock();
                             if (!army) return;
                             // Exactly on the point sent to, whatever the steps summed to.
                             army->setX(to.x);
                             army->setY(to.y);
                             // Comes after both coordinates are set, because arrive() compares
                             // points with == and a small rounding rest would match neither.
                             army->arrive();
                         }});
}

void Army::moveTo(platform::Point to, int durationMs) {
    stopMove();
    const auto self = std::static_pointer_cast<Army>(shared_from_this());
    platform::Tween::to(self, durationMs,
                        {.to = {{platform::TweenProperty::x(), to.x}, {platform::TweenProperty::y(), to.y}},
                         .ease = platform::Ease::linear});
}

void Army::move(bool forward) {
    if (!data_ || !data_->startPoint() || !data_->firePoint()) return;
    const auto from = forward ? *data_->startPoint() : *data_->firePoint();
    const auto toward = forward ? *data_->firePoint() : *data_->startPoint();
    const double dx = toward.x - from.x;
    const double dy = toward.y - from.y;
    const double length = std::hypot(dx, dy);
    // Equal points give no direction and would divide by zero.
    if (length == 0) return;
    // Steps from the present position, not from the start point. With start (0, 0) and fire (30,
    // 40) the length is 50, so forward adds (3, 4) and backward adds (-3, -4).
    moveTo({x() + dx / length * STEP, y() + dy / length * STEP});
}

void Army::stopMove() { platform::Tween::killTweensOf(*this); }

void Army::arrive() {
    if (!data_) return;
    const platform::Point at{x(), y()};
    // Tested first, so a record whose two points coincide counts as having reached the fire point.
    if (data_->firePoint() && at == *data_->firePoint()) {
        hideMessage();
        isFire_ = true;
        group_->stop(FIRST_FRAME);
        dispatchEvent(SceneEvent(SceneEvent::Fire));
    } else if (data_->startPoint() && at == *data_->startPoint()) {
        group_->stop(FIRST_FRAME);
        hideMessage();
        // Sent last, since FightScene answers it by emptying this slot.
        dispatchEvent(SceneEvent(SceneEvent::EXIT));
    }
}

void Army::showMessage(std::string_view text) {
    auto& box = info();
    box.show(data_ ? data_->name : "", data_ ? data_->faceId() : "", text);
    addChild(box.skin());
}

void Army::hideMessage() {
    // The box is only taken off the display and kept for the next message.
    if (info_) ObjectUtils::removeSelf(info_->skin().get());
}

void Army::destroy() {
    // Ended first, so that no walk arrives in a slot already taken apart.
    stopMove();
    group_->destroy();
    if (info_) info_->destroy();
    info_.reset();
    ObjectUtils::removeSelf(this);
}

}  // namespace kestoria::term
