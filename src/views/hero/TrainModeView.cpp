#include "views/hero/TrainModeView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainExpMode.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/hero/TrainModeItemRender.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

TrainModeView::TrainModeView() {
    setView(SKIN);
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    Language::setTxtByLanID(dis<platform::TextField>("StitelTxt").get(), "2012,08038");
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (auto skin = dis<platform::Sprite>("item" + std::to_string(i + 1))) {
            seats_[i] = std::make_unique<TrainModeItemRender>(std::move(skin));
            seats_[i]->clear();
        }
    }
    if (auto* app = GameApp::Instance()) {
        app->addEventListener(GameDefine::EVENT_CHANGE_TRAIN_EXP_MODE, this, &TrainModeView::onModeChanged);
        listening_ = true;
    }
}

TrainModeView::~TrainModeView() = default;

void TrainModeView::showData(std::vector<std::shared_ptr<TrainExpMode>> modes, std::shared_ptr<HeroInfo> hero) {
    modes_ = std::move(modes);
    hero_ = std::move(hero);
    if (modes_.empty() || !hero_) return;
    std::size_t next = 0;
    for (const auto& mode : modes_) {
        if (next == SEATS) break;
        if (!mode || mode->Id < hero_->TrainMode) continue;
        if (seats_[next]) {
            seats_[next]->setData(platform::ListItem(mode));
            seats_[next]->showData();
        }
        ++next;
    }
    for (; next < SEATS; ++next) {
        if (seats_[next]) {
            seats_[next]->setData({});
            seats_[next]->showData();
        }
    }
    select(0);
}

void TrainModeView::select(std::size_t index) {
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (seats_[i]) seats_[i]->setSelected(i == index);
    }
}

void TrainModeView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (closeBtn_ && target == closeBtn_->skin().get()) {
        hide();
        return;
    }
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (!seats_[i] || !seats_[i]->skin()->contains(target)) continue;
        const auto mode = seats_[i]->mode();
        if (!mode || !hero_) return;
        select(i);
        if (auto* app = GameApp::Instance()) {
            app->commandController().SendCommand(Hero::FAMILY, Hero::CHANGE_TRAIN_MODE,
                                                 Value::array({hero_->Id, mode->Id}));
        }
        return;
    }
}

void TrainModeView::onModeChanged() {
    if (auto* app = GameApp::Instance())
        app->commandController().SendCommand(Hero::FAMILY, Hero::FULL_HERO_LIST, Value::array());
    hide();
}

void TrainModeView::destroy() {
    if (listening_) {
        if (auto* app = GameApp::Instance()) {
            app->removeEventListener(GameDefine::EVENT_CHANGE_TRAIN_EXP_MODE, this, &TrainModeView::onModeChanged);
        }
        listening_ = false;
    }
    for (auto& seat : seats_) {
        if (seat) seat->destroy();
        seat.reset();
    }
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    hero_.reset();
    modes_.clear();
    BaseView::destroy();
}

}  // namespace kestoria
