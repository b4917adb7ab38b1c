/*
 * Lets several tabs share one carousel object by moving it between them as a display child. The
 * constructor subscribes each tab to the carousel's selection event, so a hidden tab hears a
 * selection too, and onHeroSelected lets only the tab on show go on to callData. destroy undoes
 * the subscription and detaches the carousel only where this tab still holds it.
 */
#include "views/hero/HeroCarouselTab.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "events/ItemClickEvent.h"
#include "models/train/HeroIdEcho.h"
#include "models/train/HeroInfo.h"
#include "utils/ObjectUtils.h"
#include "views/hero/HeroBaseView.h"
#include "views/hero/HeroListView.h"

namespace kestoria {

HeroCarouselTab::HeroCarouselTab() : carousel_(HeroListView::instance()) {
    addChild(carousel_);
    carousel_->addEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroCarouselTab::onHeroSelected);
}

bool HeroCarouselTab::holdsCarousel() const { return carousel_ && carousel_->parent() == this; }

void HeroCarouselTab::takeCarousel() {
    if (carousel_ && !holdsCarousel()) addChild(carousel_);
}

// Looked up afresh on each call: without an app, or with no HeroBaseView as third-level view, the
// answer is false.
bool HeroCarouselTab::isShownTab() const {
    auto* app = GameApp::Instance();
    const auto* window = app ? dynamic_cast<const HeroBaseView*>(app->viewController().levelThirdView().get()) : nullptr;
    return window && window->currentView().get() == this;
}

void HeroCarouselTab::sendForHero(std::uint32_t command1, std::uint32_t command2, const HeroInfo& hero,
                                  const platform::Value& fields) {
    const auto echo = HeroIdEcho::commandIdOf(hero.Id);
    if (!echo) return;
    requestEchoed(command1, command2, *echo, fields.isNull() ? platform::Value::array({hero.Id}) : fields);
}

void HeroCarouselTab::onHeroSelected() {
    if (isShownTab()) callData();
}

void HeroCarouselTab::destroy() {
    if (carousel_) {
        // The carousel outlives the tab, so the listener has to come off while the pointer is
        // still at hand.
        carousel_->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroCarouselTab::onHeroSelected);
        if (holdsCarousel()) removeChild(carousel_.get());
        carousel_.reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
