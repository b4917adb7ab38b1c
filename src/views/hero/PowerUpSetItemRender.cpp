/*
 * Draws one power-up mode into a list seat. The constructor binds the skin's children and hides
 * the seat; showData then fills and reveals it from the record held by the base class, or calls
 * clear when there is none.
 */
#include "views/hero/PowerUpSetItemRender.h"

#include "models/protocol/CodeMatchIconUtils.h"
#include "models/train/CultivateMode.h"
#include "views/component/SmallIconSeat.h"

#include <string>

namespace kestoria {

namespace {

constexpr std::string_view MODE_WORD = "Mode";

// The name with its first "Mode" taken out.
std::string shortName(std::string name) {
    // The match is case-sensitive and only the first is removed: "SilverMode" becomes "Silver",
    // "ModeXMode" becomes "XMode", and a name without the word is unchanged.
    if (const auto at = name.find(MODE_WORD); at != std::string::npos) name.erase(at, MODE_WORD.size());
    return name;
}

}  // namespace

// Defined here because unique_ptr needs the complete SmallIconSeat to delete it.
PowerUpSetItemRender::~PowerUpSetItemRender() = default;

PowerUpSetItemRender::PowerUpSetItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Called from this constructor because, while the base constructor runs, a virtual call cannot
    // reach this override.
    PowerUpSetItemRender::init();
}

void PowerUpSetItemRender::init() {
    _bg = childOf<platform::MovieClip>("bgMc");
    if (_bg) _bg->gotoAndStop(1);
    if (auto seat = childOf<platform::Sprite>("icon")) icon_ = std::make_unique<SmallIconSeat>(std::move(seat));
    setSelected(false);
    if (skin()) skin()->setVisible(false);
}

void PowerUpSetItemRender::showData() {
    const auto record = mode();
    if (!record) {
        clear();
        return;
    }
    if (!skin()) return;
    if (auto name = childOf<platform::TextField>("moderTxt")) name->setText(shortName(record->Name));
    if (auto price = childOf<platform::TextField>("numTxt")) price->setText(std::to_string(record->CostValue));
    if (icon_) icon_->addIcon(CodeMatchIconUtils::getIconDatabyDorpType(record->CostType));
    // Back to the unselected frame, so a refilled seat does not keep the highlight of the mode it
    // showed before.
    if (_bg) _bg->gotoAndStop(1);
    skin()->setVisible(true);
}

void PowerUpSetItemRender::clear() {
    if (!skin()) return;
    for (const auto* field : {"moderTxt", "numTxt"}) {
        if (auto text = childOf<platform::TextField>(field)) text->setText("");
    }
    if (icon_) icon_->addIcon(nullptr);
    if (_bg) _bg->gotoAndStop(1);
}

void PowerUpSetItemRender::destroy() {
    if (icon_) icon_->destroy();
    icon_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
