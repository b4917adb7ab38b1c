/*
 * Shows a building's level on its badge and plays the upgrade clip when that level rises. The
 * constructor looks up the badge, its text and the clip, any of which may be missing, and
 * setLevel() then drives all three from one number.
 */
#include "views/main/BuildingItem.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

#include <string>

namespace kestoria {

BuildingItem::BuildingItem(std::shared_ptr<platform::Sprite> skin) : IconButton(std::move(skin)) {
    badge_ = childOf<platform::DisplayObject>("bLevel");
    // The level text sits inside the badge, so it can be found only when the badge is a container.
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(badge_.get())) {
        levelText_ = std::dynamic_pointer_cast<platform::TextField>(box->getChildByName("__txtLevel"));
    }
    if (badge_) badge_->setVisible(false);
    if (levelText_) levelText_->setText("");
    effect_ = childOf<platform::MovieClip>("bEffect");
    if (effect_) {
        effect_->stop();
        // The effect runs its timeline once: from its last frame it goes back to the first.
        std::weak_ptr<platform::MovieClip> weak = effect_;
        // The hook belongs to the clip, so it holds the clip weakly; a strong pointer would make
        // the clip keep itself alive.
        effect_->setFrameHook(effect_->totalFrames(), [weak] {
            if (auto clip = weak.lock()) clip->gotoAndStop(1);
        });
    }
}

void BuildingItem::setLevel(std::int32_t value) {
    // Compared before level_ is overwritten. From 0 to 5 nothing plays, from 5 to 6 the clip
    // starts, and from 6 to 4 only the number changes.
    if (effect_ && level_ > 0 && value > level_) effect_->gotoAndPlay(1);
    if (badge_) badge_->setVisible(value > 0);
    level_ = value;
    if (levelText_) levelText_->setText(std::to_string(value));
}

void BuildingItem::show() {
    if (skin()) skin()->setVisible(true);
}

void BuildingItem::hidden() {
    if (skin()) skin()->setVisible(false);
}

}  // namespace kestoria
