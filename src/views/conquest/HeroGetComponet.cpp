/*
 * Fills and shows the hero banner for a face id, and hides it on a tap. A tap only changes
 * visibility, so a later show can bring the same banner back until destroy releases the portrait
 * seat.
 */
#include "views/conquest/HeroGetComponet.h"

#include "models/protocol/ColorProtocol.h"
#include "platform/events/MouseEvent.h"
#include "utils/BitmapUtils.h"
#include "utils/Language.h"

#include <string>

namespace kestoria {

namespace {

constexpr std::string_view ANNOUNCE = "2012,23042";

// Only the first space is removed, wherever it stands: "Red Fox" becomes "RedFox", while "Red  Fox
// " with two inner spaces becomes "Red Fox". A name of nothing but whitespace comes out empty.
std::string bannerName(std::string_view name) {
    std::string out(name);
    if (const auto space = out.find(' '); space != std::string::npos) out.erase(space, 1);
    const auto first = out.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(" \t\r\n");
    return out.substr(first, last - first + 1);
}

}  // namespace

HeroGetComponet::HeroGetComponet(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    if (auto seat = childOf<platform::Sprite>("icon_mc")) icon_ = std::make_unique<IconSeat>(std::move(seat));
    // With the children out of the mouse's reach, a tap on the portrait or text targets the banner
    // itself.
    this->skin()->setMouseChildren(false);
    this->skin()->setButtonMode(true);
    addEventListener(platform::MouseEvent::CLICK, this, &HeroGetComponet::onTap);
}

void HeroGetComponet::show(std::string_view faceId, std::string_view name) {
    if (!skin()) return;
    const bool visible = !faceId.empty();
    skin()->setVisible(visible);
    const std::string shown = bannerName(name);
    // An empty face id leaves the old portrait and text in place, unseen.
    if (!visible) return;
    if (icon_) icon_->addDis(BitmapUtils::getHeroface(faceId));
    setText(childOf<platform::TextField>("labelTxt").get(),
            Language::getLanguage(ANNOUNCE, {ColorProtocol::getColorHtml(shown, ColorProtocol::YELLOW)}));
}

void HeroGetComponet::onTap(platform::MouseEvent& /*event*/) {
    if (skin()) skin()->setVisible(false);
}

void HeroGetComponet::destroy() {
    removeEventListener(platform::MouseEvent::CLICK, this, &HeroGetComponet::onTap);
    if (skin()) skin()->setVisible(false);
    if (icon_) icon_->destroy();
    icon_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
