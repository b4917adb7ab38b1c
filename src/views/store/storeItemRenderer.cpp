/*
 * Draws a grid cell from the record its list item carries. setData tries a table of typed
 * functions in order; the first that finds its own record class returns a Drawing, a plain value
 * saying what goes into each part, and one shared block applies it to the skin. The functions for
 * the classes do not touch the skin, so a further record class needs only a function and a table
 * entry. The constructor looks up the skin's children once, and later code tests each for null
 * before using it.
 */
#include "views/store/storeItemRenderer.h"

#include "models/protocol/ColorProtocol.h"
#include "models/train/Equipment.h"
#include "models/train/HeroInfo.h"
#include "models/train/Technology.h"
#include "utils/BitmapUtils.h"
#include "utils/ObjectUtils.h"
#include "utils/Stroker.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/store/info/StorageGoodInfo.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/info/TechInfo.h"

#include <optional>
#include <string>

namespace kestoria {

namespace {

using platform::DisplayObject;
using platform::ListItem;
using Art = std::shared_ptr<DisplayObject>;

// What one record draws. The main icon is always drawn (null: the seat is emptied); an unset
// label or mark is left as it is, and a null mark is removed. An item's rarity, when it has one,
// rings its picture in the rarity's colour.
struct Drawing {
    Art icon;
    std::optional<std::string> label;
    std::optional<Art> mark;
    // Not optional, so it is applied with every drawing: a class that passes false hides the mark
    // left by the cell's previous record.
    bool worn = false;
    std::string rarity;
};

constexpr std::nullopt_t KEEP = std::nullopt;
// The ring of a rarity: a glow just outside the picture's edge.
constexpr double RARITY_RING_BLUR = 6;
constexpr int RARITY_RING_STRENGTH = 4;

Art art(std::string_view className) { return ObjectUtils::GetInstanceByClassName(className); }

Drawing shop(const ShopEquipInfo& r) {
    return {BitmapUtils::getEquipmentBySprite(r.equipNmuber), KEEP, KEEP, false, r.equipRate};
}

Drawing market(const MarketEquipInfo& r) {
    return {BitmapUtils::getEquipmentBySprite(r.equipNmuber), KEEP, KEEP, false, r.equipRate};
}

Drawing storage(const StorageGoodInfo& r) {
    // The two slot markers are tested before the picture lookup, because here the number field
    // holds a marker and not an item. The empty label and the null mark clear what an earlier item
    // left in the cell, and the empty rarity means no ring.
    if (r.equipNmuber == StorageGoodInfo::FREE_SLOT) return {nullptr, "", Art(), false, ""};
    if (r.equipNmuber == StorageGoodInfo::LOCKED_SLOT) {
        return {art(storeItemRenderer::LOCK_CLASS), "", Art(), false, ""};
    }
    // The mark is a null picture, not KEEP, when the item is not a temporary one; with KEEP, a
    // cell that had shown a temporary item would still carry its mark.
    return {BitmapUtils::getEquipmentBySprite(r.equipNmuber), "",
            r.isTempSave ? art(storeItemRenderer::TEMP_SAVE_CLASS) : Art(), false, r.equipRate};
}

Drawing strength(const StrengthEquipInfo& r) {
    // The owner text decides both the worn mark and the label. Without an owner the label is ""
    // and not KEEP, so the name of an earlier owner goes away.
    const bool worn = !r.equipBelongTo.empty();
    return {BitmapUtils::getEquipmentBySprite(r.equipNmuber),
            worn ? ColorProtocol::getColorHtml(r.equipBelongTo, storeItemRenderer::BELONG_COLOR) : "", KEEP, worn,
            r.equipRate};
}

Drawing hero(const HeroInfo& r) { return {BitmapUtils::getHeroface(r.Face), KEEP, KEEP, false, ""}; }

Drawing equipment(const Equipment& r) { return {BitmapUtils::getEquipmentBySprite(r.Code), "", KEEP, false, r.Rate}; }

Drawing technology(const Technology& r) { return {BitmapUtils::getTechnology(r.Id), KEEP, KEEP, false, ""}; }

Drawing guildTechnology(const TechInfo& r) { return {art(r.geturl()), KEEP, KEEP, false, ""}; }

Drawing enchant(const EnchantItemInfo& r) {
    return {BitmapUtils::getEquipmentBySprite(r.equipNumber), KEEP, KEEP, false, r.equipRate};
}

// Draw is a template argument, so each pair of class and function becomes a plain function of one
// signature and can sit in one array. A null record gives an empty result, which tells setData to
// try the next entry.
template <class T, Drawing (*Draw)(const T&)>
std::optional<Drawing> drawAs(const ListItem& item) {
    const auto record = item.record<T>();
    return record ? std::optional(Draw(*record)) : std::nullopt;
}

// The record classes a cell draws; a record of any other class draws nothing.
constexpr std::optional<Drawing> (*DRAWINGS[])(const ListItem&) = {
    &drawAs<ShopEquipInfo, &shop>,
    &drawAs<MarketEquipInfo, &market>,
    &drawAs<StorageGoodInfo, &storage>,
    &drawAs<StrengthEquipInfo, &strength>,
    &drawAs<HeroInfo, &hero>,
    &drawAs<Equipment, &equipment>,
    &drawAs<Technology, &technology>,
    &drawAs<TechInfo, &guildTechnology>,
    &drawAs<EnchantItemInfo, &enchant>,
};

// Gives null both when the child is missing and when it is of another type.
template <class T>
std::shared_ptr<T> childOf(const platform::Sprite& skin, std::string_view name) {
    return std::dynamic_pointer_cast<T>(skin.getChildByName(name));
}

std::unique_ptr<IconSeat> seatOf(const platform::Sprite& skin, std::string_view name) {
    auto placeholder = childOf<platform::Sprite>(skin, name);
    return placeholder ? std::make_unique<IconSeat>(placeholder) : nullptr;
}

}  // namespace

storeItemRenderer::storeItemRenderer() {
    skin_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SKIN_CLASS));
    // Without a skin every part stays null; setData and setSelected then do only the base class's
    // work.
    if (!skin_) return;
    skin_->setName("itemSeat");
    addChild(skin_);
    icon_ = seatOf(*skin_, "iconMc");
    smallIcon_ = seatOf(*skin_, "smallIcon");
    bg_ = childOf<platform::MovieClip>(*skin_, "bgMc");
    label_ = childOf<platform::TextField>(*skin_, "labelTxt");
    wornMark_ = skin_->getChildByName("itemSeatMaskMc");
    // Comes after bg_ is found, so that the background starts on frame 1.
    setSelected(false);
}

void storeItemRenderer::setData(const ListItem& item) {
    ListCell::setData(item);
    for (const auto draw : DRAWINGS) {
        const std::optional<Drawing> drawing = draw(item);
        if (!drawing) continue;
        // Both tests are needed: a free slot has no picture to ring, and a hero or technology has
        // no rarity to take a colour from.
        if (drawing->icon && !drawing->rarity.empty()) {
            Stroker::stroke(drawing->icon.get(), ColorProtocol::getEquipRateUint(drawing->rarity), RARITY_RING_BLUR, 1,
                            RARITY_RING_STRENGTH);
        }
        // Called even with a null icon, unlike the label and the mark below, which are touched
        // only when the drawing sets them.
        if (icon_) icon_->addDis(drawing->icon);
        if (label_ && drawing->label) label_->setHtmlText(*drawing->label);
        if (smallIcon_ && drawing->mark) smallIcon_->addDis(*drawing->mark);
        if (wornMark_) wornMark_->setVisible(drawing->worn);
        return;
    }
}

void storeItemRenderer::setSelected(bool on) {
    ListCell::setSelected(on);
    if (bg_) bg_->gotoAndStop(on ? 2 : 1);
}

}  // namespace kestoria
