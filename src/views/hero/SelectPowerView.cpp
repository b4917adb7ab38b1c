/*
 * Shows a hero's present bonuses and the modes that can be rolled. showData fills the texts and
 * hands the hero's modes to a seat list; pressing a seat makes the list report a selection, and
 * onSeatPress sends the roll request with the hero's and the mode's ids. When the 3D event
 * arrives, onGetHero3DInfo requests the state again and hides the panel, leaving the next choice
 * of panel to the tab. attributeLine and setCaptions are shared with PowerUpView.
 */
#include "views/hero/SelectPowerView.h"

#include "classes/GameDefine.h"
#include "models/train/CultivateMode.h"
#include "models/train/HeroInfo.h"
#include "net/CommandCodes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/list/ListComponet.h"
#include "views/hero/HeroCarouselTab.h"
#include "views/hero/PowerUpSetItemRender.h"

#include <array>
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
    // Two by two, one page and no page control.
    const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    // A skin without "item1" gets no list: seats_ stays null, showData still fills the texts, and
    // seat returns null.
    if (skin && skin->getChildByName("item1")) {
        seats_ = std::make_unique<ListComponet>();
        seats_->init(nullptr, nullptr, IRender::classOf<PowerUpSetItemRender>(), {}, 2, 2);
        seats_->getItems(1, static_cast<int>(SEATS), "item", *skin);
        seats_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &SelectPowerView::onSeatPress);
    }
    listen(GameDefine::EVENT_GET_HERO_3D_INFO, &SelectPowerView::onGetHero3DInfo);
}

SelectPowerView::~SelectPowerView() = default;

std::string SelectPowerView::attributeLine(std::string_view base, std::string_view separator, std::string_view bonus,
                                           bool full) {
    // Base "120", separator " + " and bonus "15" give "120 + 15"; when full, the bracketed word
    // follows with no space before it. The caller picks the separator, and PowerUpView passes "+"
    // without spaces.
    std::string line = std::string(base) + std::string(separator) + std::string(bonus);
    if (full) line += "(" + Language::getLanguage("2012,23045") + ")";
    return line;
}

// Looks the fields up in the panel it is given, so that panel's view must be set before the call.
void SelectPowerView::setCaptions(BaseView& panel) {
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(panel.dis<platform::TextField>(field).get(), id);
}

void SelectPowerView::showData(std::shared_ptr<HeroInfo> hero) {
    if (!hero) return;
    hero_ = std::move(hero);
    const auto& c = *hero_->Cultivate;
    setChildText("TxtT", attributeLine(c.OldT, " + ", c.OldAttachT, c.OldTIsFull));
    setChildText("TxtY", attributeLine(c.OldY, " + ", c.OldAttachY, c.OldYIsFull));
    setChildText("TxtZ", attributeLine(c.OldZ, " + ", c.OldAttachZ, c.OldZIsFull));
    if (!seats_) return;
    std::vector<platform::ListItem> modes;
    // Modes beyond the number of seats are dropped, as there is no second page to hold them.
    for (std::size_t i = 0; i < c.Modes.size() && i < SEATS; ++i) modes.emplace_back(c.Modes[i]);
    seats_->setData(std::move(modes));
}

PowerUpSetItemRender* SelectPowerView::seat(std::size_t index) const {
    // An index past the last seat gives null, and so does a seat that is not a
    // PowerUpSetItemRender, through the cast below.
    if (!seats_ || index >= seats_->seats().size()) return nullptr;
    return dynamic_cast<PowerUpSetItemRender*>(seats_->seats()[index].get());
}

// The list has selected the pressed seat.
void SelectPowerView::onSeatPress() {
    const auto* pressed = dynamic_cast<const PowerUpSetItemRender*>(seats_ ? seats_->currSelectedItem() : nullptr);
    // A seat without a record has no mode, so pressing it sends nothing.
    const auto mode = pressed ? pressed->mode() : nullptr;
    if (!mode || !hero_) return;
    const auto echo = platform::Value::array({hero_->Id, mode->Id});
    HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::POWER_UP_ROLL, *hero_, echo);
}

void SelectPowerView::onGetHero3DInfo() {
    // The roll is not read here. The state reply lets HeroPowerUpView::onHeroInfo move it into the
    // hero's record and open the result panel.
    if (hero_) HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::POWER_UP_STATE, *hero_);
    hide();
}

void SelectPowerView::destroy() {
    if (seats_) {
        // The listener is removed while the list still exists, before destroy and reset.
        seats_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &SelectPowerView::onSeatPress);
        seats_->destroy();
    }
    seats_.reset();
    hero_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
