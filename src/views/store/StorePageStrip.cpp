/*
 * Looks up its arrows and dots once, in the constructor; from then on drawing changes only their
 * visibility and frames, until destroy() lets the references go.
 */
#include "views/store/StorePageStrip.h"

#include "utils/ObjectUtils.h"

#include <string>

namespace kestoria {

StorePageStrip::StorePageStrip(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(std::move(skin)),
      left_(requiredChild<platform::DisplayObject>("leftMc")),
      right_(requiredChild<platform::DisplayObject>("rightMc")) {
    for (int i = 0; i < DOTS; ++i) {
        dots_[static_cast<std::size_t>(i)] = requiredChild<platform::MovieClip>("page_" + std::to_string(i + 1));
    }
}

std::unique_ptr<StorePageStrip> StorePageStrip::create() {
    auto strip = std::make_unique<StorePageStrip>(
        std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(CLASS_NAME)));
    strip->skin()->setName("pageMc");
    strip->unlightAll();
    return strip;
}

void StorePageStrip::unlightAll() {
    for (const auto& dot : dots_) {
        // destroy() leaves null pointers in the array, which this test steps over.
        if (dot) dot->gotoAndStop(1);
    }
}

void StorePageStrip::draw(int page, int lastPage) {
    if (!skin()) return;
    left_->setVisible(page != 0);
    right_->setVisible(page != lastPage);
    // The second remainder brings a negative page into 0 to 4 as well: page 7 gives 2, page -1
    // gives (-1 + 5) % 5 = 4.
    const int lit = ((page % DOTS) + DOTS) % DOTS;
    for (int i = 0; i < DOTS; ++i) dots_[static_cast<std::size_t>(i)]->gotoAndStop(i == lit ? 2 : 1);
}

void StorePageStrip::destroy() {
    left_.reset();
    right_.reset();
    dots_ = {};
    BaseComponet::destroy();
}

}  // namespace kestoria
