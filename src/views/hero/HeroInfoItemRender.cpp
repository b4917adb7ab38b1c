/*
 * Draws one hero record onto the named parts of a skin and turns taps into actions. The
 * constructor wraps the parts once and puts up with missing ones; setData stores the record and
 * has draw refill the texts and icons. Taps on the card come to onTap, which tries the two
 * buttons, then the slots, and otherwise takes the panel off. Dismissing and retraining ask first
 * and send their request only from the alert's callback.
 */
#include "views/hero/HeroInfoItemRender.h"

#include "models/train/Equipment.h"
#include "models/train/HeroInfo.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/base/BaseView.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/hero/EquipInfoPanle.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Pairs a text field of the skin with the language id of its caption. The order of the table
// matters, since a row's index picks its two values.
struct AttributeLine {
    std::string_view field;
    std::string_view captionId;
};
// Line k shows the caption, EquipAttri[2k] (base), "+" and EquipAttri[2k + 1] (bonus).
constexpr std::array<AttributeLine, 6> ATTRIBUTE_LINES{{
    {"wugongTxt", "2012,08009"},
    {"wufangTxt", "2012,08010"},
    {"zhangGongTxt", "2012,08011"},
    {"zhangFangTxt", "2012,08012"},
    {"moGongTxt", "2012,08013"},
    {"moFangTxt", "2012,08014"},
}};

std::string slotName(int slot) { return "icon" + std::to_string(slot); }

std::string attributeAt(const HeroInfo& hero, std::size_t i) {
    return i < hero.EquipAttri.size() ? hero.EquipAttri[i] : std::string();
}

}  // namespace

HeroInfoItemRender::HeroInfoItemRender()
    : skin_(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(ObjectUtils::GetInstanceByClassName(SKIN))) {
    // Without a skin the card stays empty, and setData and onTap return early on the same check.
    if (!skin_) return;
    addChild(skin_);
    const auto child = [this](std::string_view name) {
        return std::dynamic_pointer_cast<platform::Sprite>(skin_->getChildByName(name));
    };
    if (auto seat = child("heroIcon")) heroIcon_ = std::make_unique<IconSeat>(std::move(seat));
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        const auto slot = child(slotName(n));
        auto icon = slot ? std::dynamic_pointer_cast<platform::Sprite>(slot->getChildByName("icon")) : nullptr;
        // Slots count from 1, the array from 0. A slot without an inner "icon" sprite leaves a
        // null seat, which drawSlot checks for.
        if (icon) slotIcons_[static_cast<std::size_t>(n - 1)] = std::make_unique<IconSeat>(std::move(icon));
    }
    if (auto skin = child("fireBtn")) {
        fireBtn_ = std::make_unique<TextButton>(std::move(skin));
        fireBtn_->setLabel(Language::getLanguage("2012,08007"));
    }
    if (auto skin = child("retrainBtn")) {
        retrainBtn_ = std::make_unique<TextButton>(std::move(skin));
        retrainBtn_->setLabel(Language::getLanguage("2012,08008"));
    }
    Language::setTxtByLanID(std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("SlevelTxt")).get(),
                            "2012,08039");
    Language::setTxtByLanID(
        std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName("SguildLevelTxt")).get(), "2012,08040");
    // The card's own taps: a strong listener on itself would keep the card alive.
    addEventListener(platform::MouseEvent::CLICK, this, &HeroInfoItemRender::onTap, false, 0, true);
}

HeroInfoItemRender::~HeroInfoItemRender() = default;

void HeroInfoItemRender::setData(const platform::ListItem& item) {
    ListCell::setData(item);
    auto hero = item.record<HeroInfo>();
    if (!hero || !skin_) return;
    hero_ = std::move(hero);
    draw(*hero_);
}

std::string HeroInfoItemRender::shownName(std::string_view name) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    const auto first = name.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // For "  ab c " first is 2 and the last non-blank is 5, so 5 - 2 + 1 = 4 characters remain:
    // "ab c". Blanks inside the name stay.
    return std::string(name.substr(first, name.find_last_not_of(BLANKS) - first + 1));
}

// "50" of "200" gives 0.25, and "250" of "200" gives 1.25. The zero check comes before the
// division, and the cast to double keeps the fraction that whole-number division would drop.
double HeroInfoItemRender::expScale(std::string_view curExp, std::string_view allExp) {
    const std::int32_t all = platform::Value(std::string(allExp)).toInt();
    if (all == 0) return 0;
    const double scale = static_cast<double>(platform::Value(std::string(curExp)).toInt()) / all;
    return scale < 0 ? 0 : scale;
}

void HeroInfoItemRender::draw(HeroInfo& hero) {
    const auto field = [this](std::string_view name) {
        // The raw pointer stays good because the skin owns the child; it is null when the skin has
        // no text field of that name.
        return std::dynamic_pointer_cast<platform::TextField>(skin_->getChildByName(name)).get();
    };
    if (heroIcon_) heroIcon_->addDis(BitmapUtils::getHeroface(hero.Face));
    // Written back into the record, which the card shares with its other holders, so they read the
    // trimmed name from then on.
    hero.Name = shownName(hero.Name);
    // Escaped, so that characters in the name are not read as markup.
    BaseView::setText(field("nameTxt"), MarkupText::escape(hero.Name));
    BaseView::setText(field("levelTxt"), hero.Lv);
    BaseView::setText(field("retrainLevelTxt"), hero.RetrainLv);
    BaseView::setText(field("expTxt"), hero.CurExp + "/" + hero.AllExp);
    if (const auto bar = skin_->getChildByName("preBarMc")) bar->setScaleX(expScale(hero.CurExp, hero.AllExp));
    for (std::size_t k = 0; k < ATTRIBUTE_LINES.size(); ++k) {
        const std::string line = Language::getLanguage(ATTRIBUTE_LINES[k].captionId) + attributeAt(hero, 2 * k) + "+" +
                                 attributeAt(hero, 2 * k + 1);
        BaseView::setText(field(ATTRIBUTE_LINES[k].field), line);
    }
    for (int n = 1; n <= SLOT_COUNT; ++n) drawSlot(n, hero);
    if (fireBtn_) fireBtn_->setEnabled(true);
    if (retrainBtn_) retrainBtn_->setEnabled(hero.IsRetrain);
}

namespace {

// The first item with the position code wins and null entries are skipped; a null result means
// nothing is worn there.
std::shared_ptr<Equipment> wornOn(const HeroInfo& hero, std::string_view position) {
    for (const auto& item : hero.Equipments) {
        if (item && item->Position == position) return item;
    }
    return nullptr;
}

}  // namespace

void HeroInfoItemRender::drawSlot(int slot, const HeroInfo& hero) {
    const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(skin_->getChildByName(slotName(slot)));
    if (!holder) return;
    if (auto bg = std::dynamic_pointer_cast<platform::MovieClip>(holder->getChildByName("bgMc"))) bg->gotoAndStop(1);
    auto& icon = slotIcons_[static_cast<std::size_t>(slot - 1)];
    if (!icon) return;
    const auto item = wornOn(hero, SLOT_POSITIONS[static_cast<std::size_t>(slot - 1)]);
    // An empty slot gets a placeholder picture by its number: slot 3 looks for an item at
    // "7003,0005" and, finding none, asks for heroEquip.equipIcon3.
    icon->addDis(item ? BitmapUtils::getEquipmentBySprite(item->Code)
                      : ObjectUtils::GetInstanceByClassName("heroEquip.equipIcon" + std::to_string(slot)));
}

int HeroInfoItemRender::slotOf(const platform::DisplayObject* tapped) const {
    // Climbs from the tapped object to the ancestor that sits directly on the skin and compares
    // that one's name. A tap on the picture inside icon4 climbs to icon4 and gives 4; the skin
    // itself, or an object outside it, gives 0.
    for (const auto* at = tapped; at && at != skin_.get(); at = at->parent()) {
        if (at->parent() != skin_.get()) continue;
        for (int n = 1; n <= SLOT_COUNT; ++n) {
            if (at->name() == slotName(n)) return n;
        }
        return 0;
    }
    return 0;
}

void HeroInfoItemRender::onTap(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target || !skin_) return;
    // The target must be the button's skin itself. A disabled button does not match, so its tap
    // falls through to the checks below.
    if (fireBtn_ && target == fireBtn_->skin().get() && fireBtn_->enabled()) {
        dismiss();
        return;
    }
    if (retrainBtn_ && target == retrainBtn_->skin().get() && retrainBtn_->enabled()) {
        retrain();
        return;
    }
    if (const int slot = slotOf(target)) {
        openSlot(slot);
        return;
    }
    // The panel is a child of the card, not of the skin, so slotOf gives 0 for a target inside it
    // and such a tap ends here too.
    takePanelOff();
}

void HeroInfoItemRender::openSlot(int slot) {
    if (!hero_) return;
    const auto item = wornOn(*hero_, SLOT_POSITIONS[static_cast<std::size_t>(slot - 1)]);
    if (!item) return;
    if (!panel_) panel_ = std::make_shared<EquipInfoPanle>(EquipInfoPanle::Kind::Unequip);
    panel_->showData(item->Id, hero_);
    // Already on the card: showData has refilled it, and its place is kept.
    if (panel_->parent() == this) return;
    panel_->setX((skin_->width() - panel_->width()) / 2);
    panel_->setY((skin_->height() - panel_->height()) / 2);
    addChild(panel_);
}

void HeroInfoItemRender::takePanelOff() {
    // Only detached: panel_ keeps the object, and openSlot uses it again.
    if (panel_ && panel_->parent() == this) removeChild(panel_.get());
}

void HeroInfoItemRender::dismiss() {
    // The callback holds its own pointer to the hero and not the card: by the time of the answer
    // the card may show another hero or be gone, and the request must still name the one asked
    // about.
    const auto hero = hero_;
    AlertController::show(Language::getLanguage("2012,08015"), "", AlertController::OK | AlertController::CANCEL,
                          [hero] {
        if (hero) ScreenKit::request(Hero::FAMILY, Hero::DISMISS, platform::Value::array({hero->Id}));
    });
}

void HeroInfoItemRender::retrain() {
    // Held by the callback for the same reason as in dismiss.
    const auto hero = hero_;
    AlertController::show(Language::getLanguage("2012,08017"), "", AlertController::YES | AlertController::NO, [hero] {
        if (hero) ScreenKit::request(Hero::FAMILY, Hero::RETRAIN, platform::Value::array({hero->Id}));
    });
}

}  // namespace kestoria
