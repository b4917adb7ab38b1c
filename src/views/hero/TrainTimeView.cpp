/*
 * Lets the player pick a training duration for a hero and start it. Buttons, icons and shown
 * records share one index, 0 to 3, so a click found on a button leads straight to its record. That
 * record is kept as the choice, and the change button sends its id with the hero's. Once the start
 * event arrives, the panel hides and asks for the hero's training state.
 */
#include "views/hero/TrainTimeView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "models/train/TrainMode.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/hero/HeroCarouselTab.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

std::string buttonName(std::size_t i) { return "timeBtn" + std::to_string(i); }

}  // namespace

TrainTimeView::TrainTimeView() {
    setView(SKIN);
    changeBtn_ = TextButton::labelled(dis<platform::Sprite>("changeBtn"), "2012,08027");
    // The hero and the choice are read at the moment of the tap, so one handler serves each later
    // fill, and a tap before a duration is chosen sends nothing.
    if (changeBtn_) changeBtn_->onTap([this] {
        if (chosen_ && hero_) request(Hero::FAMILY, Hero::START_TRAIN,
                                      platform::Value::array({hero_->Id, chosen_->Id}));
    });
    for (std::size_t i = 0; i < BUTTONS; ++i) {
        auto button = dis<platform::Sprite>(buttonName(i));
        if (!button) continue;
        // With mouse children off, a click on a text or icon inside is reported with the button
        // itself as its target.
        button->setMouseChildren(false);
        button->setButtonMode(true);
        button->setVisible(false);
        if (auto seat = std::dynamic_pointer_cast<platform::Sprite>(button->getChildByName("icon"))) {
            icons_[i] = std::make_unique<SmallIconSeat>(std::move(seat));
        }
    }
    listen(GameDefine::EVENT_START_HERO_TRAIN, &TrainTimeView::onStarted);
}

TrainTimeView::~TrainTimeView() = default;

void TrainTimeView::showData(std::shared_ptr<HeroInfo> hero) {
    auto* app = GameApp::Instance();
    // Returning before the assignment leaves the previous hero, choice and buttons as they were.
    if (!hero || !app) return;
    hero_ = std::move(hero);
    // A new fill drops the choice with its highlight: start spends only on a duration shown.
    chosen_.reset();
    const auto& modes = ModelLocator::Instance().trainProxy().trainModes;
    for (std::size_t i = 0; i < BUTTONS; ++i) {
        // With two stored modes, slots 0 and 1 are filled while 2 and 3 become null and are
        // hidden. Modes from the fifth on are not offered. The record is set even where the skin
        // lacks the button.
        shown_[i] = i < modes.size() ? modes[i] : nullptr;
        auto button = dis<platform::Sprite>(buttonName(i));
        if (!button) continue;
        const auto& mode = shown_[i];
        button->setVisible(mode != nullptr);
        if (auto bg = std::dynamic_pointer_cast<platform::MovieClip>(button->getChildByName("bgMc"))) bg->gotoAndStop(1);
        if (!mode) continue;
        const auto text = [&button](const char* name, const std::string& value) {
            if (auto field = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName(name))) field->setText(value);
        };
        text("timeTxt", std::to_string(mode->TrainTime));
        text("priceTxt", std::to_string(mode->CostNum));
        if (icons_[i]) icons_[i]->addIcon(CodeMatchIconUtils::getIconDatabyDorpType(mode->CostType));
    }
}

// The index must be below BUTTONS, which the loop in onClick ensures. Each background is set
// again, frame 2 for the chosen button and frame 1 for the others, so no earlier highlight
// remains.
void TrainTimeView::choose(std::size_t index) {
    chosen_ = shown_[index];
    for (std::size_t i = 0; i < BUTTONS; ++i) {
        auto button = dis<platform::Sprite>(buttonName(i));
        if (!button) continue;
        if (auto bg = std::dynamic_pointer_cast<platform::MovieClip>(button->getChildByName("bgMc"))) {
            bg->gotoAndStop(i == index ? 2 : 1);
        }
    }
}

void TrainTimeView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    for (std::size_t i = 0; i < BUTTONS; ++i) {
        auto button = dis<platform::Sprite>(buttonName(i));
        // Requiring a record keeps an unfilled button from replacing the choice with null.
        if (button && shown_[i] && (button.get() == target || button->contains(target))) {
            choose(i);
            return;
        }
    }
}

void TrainTimeView::onStarted() {
    hide();
    if (hero_) HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::TRAINING_STATE, *hero_);
}

void TrainTimeView::destroy() {
    for (auto& icon : icons_) {
        if (icon) icon->destroy();
        icon.reset();
    }
    if (changeBtn_) changeBtn_->destroy();
    changeBtn_.reset();
    hero_.reset();
    chosen_.reset();
    shown_ = {};
    BaseView::destroy();
}

}  // namespace kestoria
