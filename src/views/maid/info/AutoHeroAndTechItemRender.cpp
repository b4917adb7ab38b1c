/*
 * Draws one list row for whichever of three record types it holds. showData tries the types in
 * turn and hands a name, a level and a picture to show(), or empties the row if none fits.
 * Children are looked up once in init, and a missing one is skipped.
 */
#include "views/maid/info/AutoHeroAndTechItemRender.h"

#include "models/protocol/ColorProtocol.h"
#include "models/train/HeroInfo.h"
#include "utils/BitmapUtils.h"
#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/store/info/StrengthEquipInfo.h"
#include "views/store/info/TechInfo.h"

#include <string>

namespace kestoria {

AutoHeroAndTechItemRender::AutoHeroAndTechItemRender(std::shared_ptr<platform::Sprite> skin)
    : HoverBgRender(std::move(skin), 2) {
    // Named with its class because a constructor never reaches an override in a further derived
    // class.
    AutoHeroAndTechItemRender::init();
}

AutoHeroAndTechItemRender::~AutoHeroAndTechItemRender() = default;

void AutoHeroAndTechItemRender::init() {
    _label = childOf<platform::TextField>("nameTxt");
    _level = childOf<platform::TextField>("levelTxt");
    _icon = IconSeat::on(childOf<platform::Sprite>("iconSeat"));
    setSelected(false);
}

void AutoHeroAndTechItemRender::showData() {
    if (const auto hero = _data.record<HeroInfo>()) {
        show(hero->Name, hero->Lv, BitmapUtils::getHeroface(hero->Face));
    } else if (const auto tech = _data.record<TechInfo>()) {
        // The empty level wipes the text that an earlier hero or piece of equipment may have left
        // in a reused row.
        show(tech->techName, "", ObjectUtils::GetInstanceByClassName(tech->geturl()));
    } else if (const auto equip = _data.record<StrengthEquipInfo>()) {
        // The level is built here as text: strength level 7 shows "Lv.7", whereas a hero's level
        // is passed on unchanged.
        show(ColorProtocol::getColorHtml(equip->equipName, ColorProtocol::getEquipRate(equip->equipRate)),
             "Lv." + std::to_string(equip->currentStrengthLevel),
             ObjectUtils::GetInstanceByClassName(CodeName::of("equi_", equip->equipNmuber)));
    } else {
        clear();
    }
}

void AutoHeroAndTechItemRender::show(std::string_view name, std::string_view level,
                                     std::shared_ptr<platform::DisplayObject> picture) {
    if (!skin()) return;
    skin()->setVisible(true);
    setLabel(name);
    if (_level) _level->setHtmlText(level);
    if (_icon) _icon->addDis(picture);
}

void AutoHeroAndTechItemRender::clear() {
    if (_level) _level->setHtmlText("");
    // The seat is emptied but kept, so the row can be filled again; destroy() is what releases it.
    if (_icon) _icon->addDis(nullptr);
    ItemRender::clear();
}

void AutoHeroAndTechItemRender::destroy() {
    if (_icon) _icon->destroy();
    _icon.reset();
    _level.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
