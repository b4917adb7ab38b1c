/*
 * Fills a hero seat: the portrait goes through showPicture, then the level is written, so level 12
 * in training reads "*LV.12" and otherwise "LV.12".
 */
#include "views/army/HeroItemRender.h"

#include "models/train/HeroInfo.h"
#include "utils/BitmapUtils.h"

namespace kestoria {

HeroItemRender::HeroItemRender(std::shared_ptr<platform::Sprite> skin) : LitIconItemRender(std::move(skin)) {}

void HeroItemRender::showData() {
    const auto hero = _data.record<HeroInfo>();
    if (!hero) {
        clear();
        return;
    }
    showPicture(BitmapUtils::getHeroface(hero->Face));
    setText(_label.get(), (hero->IsTrain ? "*LV." : "LV.") + hero->Lv, true);
}

}  // namespace kestoria
