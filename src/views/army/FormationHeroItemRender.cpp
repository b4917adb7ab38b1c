/*
 * Draws a hero seat and its state. showData takes the hero from the stored record, puts in the
 * portrait and sets the enabled flag; selection, enabling and mouse status all end in drawFilters,
 * which builds the whole filter list anew.
 */
#include "views/army/FormationHeroItemRender.h"

#include "models/train/HeroInfo.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/filters/GlowFilter.h"
#include "utils/BitmapUtils.h"

#include <vector>

namespace kestoria {

namespace {

constexpr std::uint32_t GLOW_COLOR = 0xFFFFFF;

}  // namespace

FormationHeroItemRender::FormationHeroItemRender(std::shared_ptr<platform::Sprite> skin)
    : IconButtonSeat(std::move(skin)) {}

void FormationHeroItemRender::showData() {
    const auto hero = _data.record<HeroInfo>();
    if (!hero) {
        clear();
        return;
    }
    if (!skin()) return;
    // Needed because clear hides the seat, and a seat can be filled again later.
    skin()->setVisible(true);
    addDis(BitmapUtils::getHeroface(hero->Face));
    setEnabled(hero->isFormation);
}

// Empties only the look; the record and the selection stay.
void FormationHeroItemRender::clear() {
    if (!skin()) return;
    addDis(nullptr);
    skin()->setVisible(false);
}

void FormationHeroItemRender::setSelected(bool on) {
    _selected = on;
    drawFilters(false);
}

// The flag is set first, since drawFilters reads it.
void FormationHeroItemRender::setEnabled(bool on) {
    setEnabledFlag(on);
    drawFilters(false);
}

// Any status other than over or down removes the hover look.
void FormationHeroItemRender::setCurrStatus(int status) { drawFilters(status == STATUS_OVER || status == STATUS_DOWN); }

// The list replaces the old one, so a state that has ended leaves no filter behind.
void FormationHeroItemRender::drawFilters(bool hover) const {
    if (!skin()) return;
    std::vector<std::shared_ptr<platform::BitmapFilter>> filters;
    if (_selected) filters.push_back(std::make_shared<platform::GlowFilter>(GLOW_COLOR));
    if (!enabled()) filters.push_back(std::make_shared<platform::ColorMatrixFilter>(Matrix_Default));
    if (hover) filters.push_back(std::make_shared<platform::ColorMatrixFilter>(Matrix_Over));
    skin()->setFilters(filters);
}

void FormationHeroItemRender::destroy() {
    _data = {};
    IconButtonSeat::destroy();
}

}  // namespace kestoria
