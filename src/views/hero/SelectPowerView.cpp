#include "views/hero/SelectPowerView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "models/train/CultivateMode.h"
#include "models/train/HeroInfo.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/SmallIconSeat.h"
#include "views/hero/HeroCarouselTab.h"
#include "views/hero/PowerUpSetItemRender.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> CAPTIONS{{
    {"StitleTxt", "2012,04002"},
    {"ScurrentStatsTxt", "2012,08025"},
    {"SstrengthTxt", "2012,10027"},
    {"SwisdomTxt", "2012,10028"},
    {"SintelligenceTxt", "2012,10029"},
}};

}  // namespace

SelectPowerView::SelectPowerView() {
    setView(SKIN);
    setCaptions(*this);
    Language::setTxtByLanID(dis<platform::TextField>("infoTxt").get(), "2012,40001");
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (auto skin = dis<platform::Sprite>("item" + std::to_string(i + 1))) {
            seats_[i] = std::make_unique<PowerUpSetItemRender>(std::move(skin));
        }
    }
    if (auto* app = GameApp::Instance()) {
        app->addEventListener(GameDefine::EVENT_GET_HERO_3D_INFO, this, &SelectPowerView::onGetHero3DInfo);
        listening_ = true;
    }
}

SelectPowerView::~SelectPowerView() = default;

std::string SelectPowerView::attributeLine(std::string_view base, std::string_view separator, std::string_view bonus,
                                           bool full) {
    std::string line = std::string(base) + std::string(separator) + std::string(bonus);
    if (full) line += "(" + Language::getLanguage("2012,23045") + ")";
    return line;
}

void SelectPowerView::setCaptions(BaseView& panel) {
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(panel.dis<platform::TextField>(field).get(), id);
}

void SelectPowerView::showData(std::shared_ptr<HeroInfo> hero) {
    if (!hero) return;
    hero_ = std::move(hero);
    const auto& c = hero_->Cultivate;
    setText(dis<platform::TextField>("TxtT").get(), attributeLine(c.OldT, " + ", c.OldAttachT, c.OldTIsFull));
    setText(dis<platform::TextField>("TxtY").get(), attributeLine(c.OldY, " + ", c.OldAttachY, c.OldYIsFull));
    setText(dis<platform::TextField>("TxtZ").get(), attributeLine(c.OldZ, " + ", c.OldAttachZ, c.OldZIsFull));
    for (std::size_t i = 0; i < SEATS; ++i) {
        if (!seats_[i]) continue;
        seats_[i]->setData(i < c.Modes.size() ? platform::ListItem(c.Modes[i]) : platform::ListItem());
        seats_[i]->showData();
    }
}

void SelectPowerView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    for (const auto& seat : seats_) {
        if (!seat || !seat->skin()->contains(target)) continue;
        const auto mode = seat->mode();
        if (!mode || !hero_) return;
        auto* app = GameApp::Instance();
        if (!app) return;
        const auto echo = platform::Value::array({hero_->Id, mode->Id});
        HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::POWER_UP_ROLL, *hero_, echo);
        return;
    }
}

void SelectPowerView::onGetHero3DInfo() {
    if (hero_) HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::POWER_UP_STATE, *hero_);
    hide();
}

void SelectPowerView::destroy() {
    if (listening_) {
        if (auto* app = GameApp::Instance()) {
            app->removeEventListener(GameDefine::EVENT_GET_HERO_3D_INFO, this, &SelectPowerView::onGetHero3DInfo);
        }
        listening_ = false;
    }
    for (auto& seat : seats_) {
        if (seat) seat->destroy();
        seat.reset();
    }
    hero_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
