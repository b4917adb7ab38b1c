/*
 * Draws one army record onto a seat skin that is reused for later records. init() finds the skin's
 * parts once and measures the name's room; showData() then fills them for each record, and
 * destroy() lets them go.
 */
#include "views/fight/ArmySeatRender.h"

#include "models/fight/ArmyVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "utils/TextFit.h"

#include <string>

namespace kestoria {

ArmySeatRender::ArmySeatRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Qualified because a virtual call in a constructor cannot reach a further derived class
    // anyway.
    ArmySeatRender::init();
}

ArmySeatRender::~ArmySeatRender() = default;

void ArmySeatRender::init() {
    effect_ = childOf<platform::MovieClip>("effect_mc");
    if (effect_) {
        effect_->gotoAndStop(1);
        effect_->setVisible(false);
        // Played once per inspiration: it stops and hides on its last frame.
        effect_->setFrameHook(effect_->totalFrames(), [this, alive = lifeToken()] {
            if (!alive.expired()) effectEnded();
        });
    }
    if (_label) {
        nameSize_ = _label->defaultTextFormat().size.value_or(NAME_SMALLEST);
        nameBeside_ = _label->width();
        // Keeps the label's left margin on the right side too: a background 100 wide with the
        // label at x 5 leaves 90.
        nameAlone_ = _bg ? _bg->width() - 2 * _label->x() : nameBeside_;
    }
    inprise_ = childOf<platform::Sprite>("inprise_mc");
    if (inprise_) {
        inprise_->setVisible(false);
        attPowerTxt_ = std::dynamic_pointer_cast<platform::TextField>(inprise_->getChildByName("attPowerTxt"));
        defPowerTxt_ = std::dynamic_pointer_cast<platform::TextField>(inprise_->getChildByName("defPowerTxt"));
    }
}

void ArmySeatRender::showData() {
    const auto army = _data.record<ArmyVO>();
    if (!army) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    // One value of 0 or more is enough: 3 and -1 open the box. When both are negative, the box is
    // left as it was.
    if (inprise_ && (army->attInspire >= 0 || army->defInspire >= 0)) {
        inprise_->setVisible(true);
        if (attPowerTxt_) attPowerTxt_->setText(std::to_string(army->attInspire));
        if (defPowerTxt_) defPowerTxt_->setText(std::to_string(army->defInspire));
    }
    // A player's name is shown as it was sent, never as markup, over the whole seat while the
    // inspiration box is hidden.
    if (_label) {
        // Must follow the block above, which may just have opened the box and so narrowed the
        // name's room.
        _label->setWidth(inprise_ && inprise_->visible() ? nameBeside_ : nameAlone_);
        TextFit::fitLine(*_label, army->name, nameSize_, NAME_SMALLEST);
    }
    if (army->isInspire) {
        // The record is shared, so unmarking it here keeps a redraw of the same record from
        // playing the effect again.
        army->isInspire = false;
        if (effect_) {
            effect_->setVisible(true);
            effect_->gotoAndPlay(1);
        }
    }
}

void ArmySeatRender::effectEnded() {
    if (!effect_) return;
    effect_->stop();
    effect_->setVisible(false);
}

void ArmySeatRender::destroy() {
    if (effect_) {
        effect_->stop();
        // Needs the clip, so it comes before the reset, and uses the frame number the hook was set
        // with.
        effect_->clearFrameHook(effect_->totalFrames());
    }
    effect_.reset();
    inprise_.reset();
    attPowerTxt_.reset();
    defPowerTxt_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
