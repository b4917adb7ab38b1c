/*
 * Fills the panel from one unit each time show() is called: the texts, then the two bars, then the
 * face. It keeps no link to the unit, so show() must be called again when troops or morale change.
 */
#include "views/fight/FightUnitInfo.h"

#include "utils/BitmapUtils.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/fight/FightUnit.h"

#include <algorithm>
#include <string>

namespace kestoria {

namespace {

constexpr std::string_view MORALE_CAPTION = "2012,22007";
constexpr std::string_view TROOPS_CAPTION = "2012,22008";
constexpr double FULL_MORALE = 100;

}  // namespace

FightUnitInfo::FightUnitInfo(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    this->skin()->setMouseEnabled(false);
    this->skin()->setMouseChildren(false);
}

void FightUnitInfo::show(const FightUnit& unit) {
    // A text field the skin lacks is passed over, and the others are still filled.
    const auto plain = [this](std::string_view name, const std::string& text) {
        if (const auto field = childOf<platform::TextField>(name)) field->setText(text);
    };
    plain("text_name", unit.name);
    plain("text_level", "Lv" + unit.level);
    Language::setTxtByLanID(childOf<platform::TextField>("Morail_Txt").get(), MORALE_CAPTION);
    Language::setTxtByLanID(childOf<platform::TextField>("Unit_Txt").get(), TROOPS_CAPTION);
    plain("text_unit", std::to_string(unit.troops) + "/" + std::to_string(unit.fullTroops));
    plain("text_morale", std::to_string(unit.morale));
    // Full troops of 0 or less: a full bar, as the figures then all show. More troops than full
    // troops overfill it, and a negative morale empties its bar.
    const double troops = unit.fullTroops > 0 ? static_cast<double>(unit.troops) / static_cast<double>(unit.fullTroops) : 1;
    // A morale of 40 fills 65.2 of the 163 px and one of 150 just the full width, while the text
    // shows the number itself.
    const double morale = std::clamp(static_cast<double>(unit.morale) / FULL_MORALE, 0.0, 1.0);
    // Troops have no upper limit here: 450 of 600 gives 122.25 px, 900 of 600 gives 244.5.
    if (const auto bar = childOf<platform::DisplayObject>("bar_hp")) bar->setWidth(BAR_WIDTH * troops);
    if (const auto bar = childOf<platform::DisplayObject>("bar_sp")) bar->setWidth(BAR_WIDTH * morale);
    if (const auto seat = childOf<platform::Sprite>("pic_face")) {
        // The seat may still hold the face from the last call, so it is emptied first or the faces
        // would pile up.
        ObjectUtils::removeAll(*seat);
        const bool none = unit.face.empty() || unit.face == "0";
        const auto face = BitmapUtils::getHeroface(none ? NO_FACE : std::string_view(unit.face));
        face->setWidth(FACE_SIZE);
        face->setHeight(FACE_SIZE);
        face->setX(FACE_AT);
        face->setY(FACE_AT);
        seat->addChild(face);
    }
}

}  // namespace kestoria
