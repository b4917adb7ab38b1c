/*
 * Lists the heroes for hire and hires the one picked. callData requests the list, onList fills the
 * grid and selects the remembered position, and ITEM_CLICK brings the chosen record to onChoose,
 * which keeps it in hero_ for draw and recruit. When a hire is confirmed, onRecruited asks for the
 * lists again and the cycle starts over. Without a chosen hero, draw and recruit do nothing.
 */
#include "views/hero/HeroRecruitView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/ItemClickEvent.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Captions that do not depend on the hero: the text field's name in the skin, then the language
// id. They are set once, in the constructor.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CAPTIONS{{
    {"SstrengthTxt", "2012,08022"},
    {"SintelligenceTxt", "2012,08023"},
    {"SwisdomTxt", "2012,08024"},
    {"SunitsTxt", "2012,10025"},
    {"StacticTxt", "2012,10026"},
    {"ScostTxt", "2012,19007"},
}};

// The texts the chosen hero fills.
constexpr std::array<std::string_view, 9> DETAILS{"nameTxt",        "levelTxt",   "TxtT",
                                                  "TxtY",           "TxtZ",       "TxtSoldierName",
                                                  "TxtTactics",     "TxtIntroduction", "TxtBuyPrice"};

// A price that is no number shows empty.
std::string priceText(double price) {
    return std::isfinite(price) ? FieldReader::toText(Value(price)) : std::string();
}

}  // namespace

HeroRecruitView::HeroRecruitView() : grid_(std::make_shared<StoreListView>()) {
    setView(SKIN);
    if (auto seat = dis<platform::Sprite>("heroFaceIcon")) face_ = std::make_unique<IconSeat>(std::move(seat));
    recruitBtn_ = TextButton::labelled(dis<platform::Sprite>("recuritBtn"), "2012,04004");
    if (recruitBtn_) recruitBtn_->onTap([this] { recruit(); });
    grid_->setName("recruitList");
    // onList sets an index and draws nothing itself, so the details appear only if the grid
    // reports that selection through ITEM_CLICK as well.
    grid_->setReportsCodeSelection(true);
    addChild(grid_);
    grid_->addEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroRecruitView::onChoose, false, 0, true);
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    listen(GameDefine::EVENT_GET_UNDEPLOY_HERO_LIST, &HeroRecruitView::onList);
    listen(GameDefine::EVENT_DEPLOY_HERO, &HeroRecruitView::onRecruited);
}

// Defined here, where IconSeat and TextButton are complete types, because unique_ptr must see the
// whole type to delete it.
HeroRecruitView::~HeroRecruitView() = default;

void HeroRecruitView::callData() { request(Hero::FAMILY, Hero::HIRE_LIST); }

void HeroRecruitView::onList() {
    auto* app = GameApp::Instance();
    if (!app || !grid_) return;
    const auto& heroes = ModelLocator::Instance().trainProxy().UnDeployHeros;
    std::vector<platform::ListItem> records(heroes.begin(), heroes.end());
    if (records.empty()) {
        // blank drops hero_, so a tap on the recruit button sends nothing while the list is empty.
        // SELECTEDINDEX is left alone and serves the next list that has heroes.
        blank();
        grid_->setDp(records);
        return;
    }
    grid_->setDp(records);
    grid_->setSelectedIndex(SELECTEDINDEX);
}

void HeroRecruitView::onChoose(ItemClickEvent& event) {
    const auto hero = event.geListInfo().record<HeroInfo>();
    if (!hero) return;
    hero_ = hero;
    draw();
    // A position is remembered, not a hero: after hiring from index 3, the refreshed list opens on
    // whichever hero now sits at index 3.
    SELECTEDINDEX = event.getIndex();
}

void HeroRecruitView::draw() {
    if (!hero_) return;
    const HeroInfo& h = *hero_;
    // Runs parallel to DETAILS: entry i fills field i, so the last entry, the price, goes to
    // TxtBuyPrice. Reordering one list means reordering the other. An entry too many does not
    // compile, but a missing one would just leave its field empty.
    const std::array<std::string, DETAILS.size()> texts{
        h.Name, "Lv." + h.Lv, std::to_string(h.T), std::to_string(h.Y), std::to_string(h.Z),
        h.SoldierName, h.TacticsName, h.Introduction, priceText(h.DeployPrice)};
    for (std::size_t i = 0; i < DETAILS.size(); ++i) setChildText(DETAILS[i], texts[i]);
    if (face_) face_->addDis(BitmapUtils::getHeroface(h.Face));
    // recruit turns the button off, so a newly drawn hero has to turn it on again.
    if (recruitBtn_) recruitBtn_->setEnabled(true);
}

void HeroRecruitView::blank() {
    hero_.reset();
    for (const auto field : DETAILS) setChildText(field, "");
    if (face_) face_->addDis(nullptr);
}

void HeroRecruitView::recruit() {
    if (!hero_) return;
    request(Hero::FAMILY, Hero::HIRE, Value::array({hero_->Id}));
    // The tap handler of recruitBtn_ is the one caller, so the button exists here. It goes off
    // after the request and comes back on in onRecruited or with the next hero drawn.
    recruitBtn_->setEnabled(false);
}

// The local lists are not edited. Both are requested again, and the new hire list comes back
// through onList, which restores the selection.
void HeroRecruitView::onRecruited() {
    if (recruitBtn_) recruitBtn_->setEnabled(true);
    SimpleAlertTip::showMsg(Language::getLanguage("2012,08006"));
    request(Hero::FAMILY, Hero::FULL_HERO_LIST);
    request(Hero::FAMILY, Hero::HIRE_LIST);
}

void HeroRecruitView::destroy() {
    if (grid_) {
        // The listener is removed while the grid still exists. Once grid_ is reset, onList returns
        // early.
        grid_->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &HeroRecruitView::onChoose);
        grid_->destroy();
    }
    grid_.reset();
    if (face_) face_->destroy();
    face_.reset();
    if (recruitBtn_) recruitBtn_->destroy();
    recruitBtn_.reset();
    hero_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
