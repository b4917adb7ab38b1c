/*
 * Puts records of the store's different classes into a list cell and compares what its seat then
 * holds: the picture, the small mark, the name line and the worn mask. Small builders make list
 * items with just the fields a case needs, and the fixture owns the cell and reads it back by the
 * names of its parts. A cell is reused for record after record, so what an earlier record drew can
 * remain under a later one, and the table of record classes is built around that.
 */
#include "views/store/storeItemRenderer.h"

#include "../component/WidgetTest.h"
#include "models/train/Equipment.h"
#include "models/train/HeroInfo.h"
#include "models/train/Technology.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/filters/GlowFilter.h"
#include "utils/ObjectUtils.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/store/info/MarketEquipInfo.h"
#include "views/store/info/ShopEquipInfo.h"
#include "views/store/info/StorageGoodInfo.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/info/TechInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using kestoria::ObjectUtils;
using kestoria::storeItemRenderer;
using platform::ListItem;
using platform::MovieClip;
using platform::TextField;

namespace {

// The caller names T, since a lambda offers nothing to deduce it from. The filler is a plain
// function pointer, so a lambda passed here cannot capture anything; the values have to be written
// inside it.
template <class T>
ListItem record(void (*fill)(T&)) {
    auto r = std::make_shared<T>();
    fill(*r);
    return ListItem(r);
}

// The code doubles as the slot's state: "kongGe" makes an empty slot and "suoGe" a locked one,
// while other codes name an item.
ListItem storage(std::string code, bool temporary) {
    auto r = std::make_shared<kestoria::StorageGoodInfo>();
    r->equipNmuber = std::move(code);
    r->isTempSave = temporary;
    return ListItem(r);
}

// A non-empty belongTo makes the item a worn one; the cell writes that name on its name line.
ListItem strength(std::string belongTo) {
    auto r = std::make_shared<kestoria::StrengthEquipInfo>();
    r->equipNmuber = "5001,0004";
    r->equipBelongTo = std::move(belongTo);
    return ListItem(r);
}

class storeItemRendererTest : public widgettest::WidgetTest {
protected:
    // The class of what a seat shows; empty for an empty seat.
    [[nodiscard]] std::string shown(std::string_view seat) const {
        // Only the first child is looked at. An empty seat gives "", which the tables use to tell
        // a cleared seat from one that still holds its old picture.
        auto box = ui.get<platform::DisplayObjectContainer>(*cell, std::string("itemSeat/") + std::string(seat));
        return box->numChildren() == 0 ? "" : ObjectUtils::GetClassName(*box->getChildAt(0));
    }
    [[nodiscard]] std::shared_ptr<TextField> label() const { return ui.get<TextField>(*cell, "itemSeat/labelTxt"); }
    [[nodiscard]] bool worn() const { return ui.get(*cell, "itemSeat/itemSeatMaskMc")->visible(); }

    std::shared_ptr<storeItemRenderer> cell = std::make_shared<storeItemRenderer>();
};

}  // namespace

TEST_F(storeItemRendererTest, EachRecordClassDrawsItsPartsAndLeavesTheOthers) {
    // Every case starts from a cell showing a temporary warehouse item, with the name line and
    // the worn mark set by hand: "kept" below means the case left that part alone.
    constexpr std::string_view KEPT = "kept";
    // The picture of the starting item, whose code "5001,0009" becomes "equi_" plus the code with
    // an underscore for the comma. A case expecting this name proves that the cell did not touch
    // the picture.
    const std::string before = "equi_5001_0009";
    struct Case {
        std::string name;
        ListItem item;
        std::string icon;
        std::string label;
        // The starting item is temporary, so strore.imgItemp is already in the small seat. A case
        // that expects it again may simply have left it there, while "" means that the case had to
        // clear it.
        std::string mark;
        bool worn;
    };
    // The empty and locked slots are built with the temporary flag set and still expect no mark,
    // so the slot's code outranks the flag. The plain row and the missing item are not drawn at
    // all: picture, name line and worn mask stay as they were. The other cases hide the mask,
    // apart from the enhance item with a wearer.
    const Case cases[] = {
        {"shop", record<kestoria::ShopEquipInfo>([](auto& r) { r.equipNmuber = "5001,0001"; }), "equi_5001_0001",
         "kept", "strore.imgItemp", false},
        {"black market", record<kestoria::MarketEquipInfo>([](auto& r) { r.equipNmuber = "5001,0002"; }),
         "equi_5001_0002", "kept", "strore.imgItemp", false},
        {"empty slot", storage("kongGe", true), "", "", "", false},
        {"locked slot", storage("suoGe", true), "store.suoMc", "", "", false},
        {"temporary item", storage("5001,0003", true), "equi_5001_0003", "", "strore.imgItemp", false},
        {"stored item", storage("5001,0003", false), "equi_5001_0003", "", "", false},
        {"worn enhance item", strength("Arthur"), "equi_5001_0004", "Arthur", "strore.imgItemp", true},
        {"enhance item worn by none", strength(""), "equi_5001_0004", "", "strore.imgItemp", false},
        {"hero", record<kestoria::HeroInfo>([](auto& r) { r.Face = "4010,0002"; }), "hero_face_4010_0002", "kept",
         "strore.imgItemp", false},
        {"hero item", record<kestoria::Equipment>([](auto& r) { r.Code = "5001,0005"; }), "equi_5001_0005", "",
         "strore.imgItemp", false},
        {"technology", record<kestoria::Technology>([](auto& r) { r.Id = "3001,0002"; }), "tech_3001_0002", "kept",
         "strore.imgItemp", false},
        {"guild technology", record<kestoria::TechInfo>([](auto& r) { r.techNumber = "3002,0001"; }),
         "tech_3002_0001", "kept", "strore.imgItemp", false},
        {"enchant item", record<kestoria::EnchantItemInfo>([](auto& r) { r.equipNumber = "5001,0006"; }),
         "equi_5001_0006", "kept", "strore.imgItemp", false},
        {"plain row", ListItem(platform::Value::array({"ore", 3})), before, "kept", "strore.imgItemp", true},
        {"nothing", ListItem(), before, "kept", "strore.imgItemp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setData(storage("5001,0009", true));
        // The name line and the mask are set after the starting item, because drawing a warehouse
        // item itself empties the line and hides the mask. In the opposite order nothing would be
        // left to show as kept.
        label()->setHtmlText(KEPT);
        ui.get(*cell, "itemSeat/itemSeatMaskMc")->setVisible(true);

        cell->setData(c.item);
        EXPECT_EQ(shown("iconMc"), c.icon);
        EXPECT_EQ(label()->text(), c.label);
        EXPECT_EQ(shown("smallIcon"), c.mark);
        EXPECT_EQ(worn(), c.worn);
    }
}

// An item's rarity rings its picture in the rarity's colour; records without one, slots and
// heroes stay plain, and the background's frames are left to the selection.
TEST_F(storeItemRendererTest, AnItemsRarityRingsItsPictureInTheRaritysColour) {
    const struct {
        std::string name;
        ListItem item;
        long ring;  // -1: none
    } cases[] = {
        {"shop, rarest", record<kestoria::ShopEquipInfo>([](auto& r) {
             r.equipNmuber = "5001,0001";
             r.equipRate = "7004,0006";
         }),
         0xAD35FD},
        {"warehouse, rare", record<kestoria::StorageGoodInfo>([](auto& r) {
             r.equipNmuber = "5001,0002";
             r.equipRate = "7004,0005";
         }),
         0xFF0000},
        {"hero item, unknown rarity", record<kestoria::Equipment>([](auto& r) {
             r.Code = "5001,0003";
             // A code outside the known rarities still gets a ring, in 0xE7E7E7. That differs from
             // a record giving no rarity, which gets none.
             r.Rate = "7004,0099";
         }),
         0xE7E7E7},
        {"enchant item without a rarity",
         record<kestoria::EnchantItemInfo>([](auto& r) { r.equipNumber = "5001,0004"; }), -1},
        {"locked slot", storage("suoGe", true), -1},
        {"hero", record<kestoria::HeroInfo>([](auto& r) { r.Face = "4010,0002"; }), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setData(c.item);
        const auto box = ui.get<platform::DisplayObjectContainer>(*cell, "itemSeat/iconMc");
        // Guards the getChildAt(0) below. The locked slot passes too, since its lock picture is a
        // child; an empty slot would fail here and so is not among the cases.
        ASSERT_EQ(box->numChildren(), 1);
        const auto& filters = box->getChildAt(0)->filters();
        const auto* glow = filters.empty() ? nullptr : dynamic_cast<const platform::GlowFilter*>(filters.front().get());
        // The colour is widened to long so that it can be compared with -1, a value no colour
        // takes. Both an empty filter list and a first filter that is not a glow come out as -1.
        EXPECT_EQ(glow ? static_cast<long>(glow->color) : -1, c.ring);
        EXPECT_EQ(ui.get<MovieClip>(*cell, "itemSeat/bgMc")->currentFrame(), 1);
    }
}

TEST_F(storeItemRendererTest, TheWearerIsWrittenInItsColour) {
    cell->setData(strength("Arthur"));
    // Reads the format of the first character alone, which is enough to tell the wearer's colour.
    EXPECT_EQ(label()->getTextFormat(0, 1).color, 0xFFCC01u);
}

TEST_F(storeItemRendererTest, MissingArtShowsThePlaceholder) {
    // The placeholder is a real child of the seat, so a record with missing art can be told from
    // an empty slot, which has no child.
    cell->setData(record<kestoria::TechInfo>([](auto& r) { r.techNumber = ""; }));
    EXPECT_EQ(shown("iconMc"), "IconError") << "no class \"tech_\" matches the family pattern";
}

TEST_F(storeItemRendererTest, TheBackgroundShowsTheSelection) {
    auto bg = ui.get<MovieClip>(*cell, "itemSeat/bgMc");
    // Frame 1 is the plain background and frame 2 the selected one. Deselecting has to bring back
    // frame 1, because cells are reused.
    EXPECT_EQ(bg->currentFrame(), 1);
    cell->setSelected(true);
    EXPECT_EQ(bg->currentFrame(), 2);
    cell->setSelected(false);
    EXPECT_EQ(bg->currentFrame(), 1);
}
