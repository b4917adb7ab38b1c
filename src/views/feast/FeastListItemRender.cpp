/*
 * Draws one seat of the feast list. init() wraps the join button once, while showData() runs per
 * entry and either clears the seat or shows it with its fixed captions.
 */
#include "views/feast/FeastListItemRender.h"

#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"

#include <array>
#include <string_view>
#include <utility>

namespace kestoria {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{
    {{"createrTxt", "2012,29011"}, {"factionTxt", "2012,11033"}, {"memberTxt", "2012,11034"}}};

}  // namespace

FeastListItemRender::FeastListItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    FeastListItemRender::init();
}

FeastListItemRender::~FeastListItemRender() = default;

void FeastListItemRender::init() {
    // Lets the join button inside the skin receive the mouse itself.
    if (skin()) skin()->setMouseChildren(true);
    joinBtn_ = TextButton::labelled(childOf<platform::Sprite>("joinBtn"), "2012,11001");
}

void FeastListItemRender::showData() {
    // A null entry means an empty seat, so it is cleared and no captions are written.
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    // Set each time, so a seat hidden earlier comes back when it gets an entry.
    skin()->setVisible(true);
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(childOf<platform::TextField>(child).get(), id);
}

void FeastListItemRender::destroy() {
    if (joinBtn_) joinBtn_->destroy();
    joinBtn_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
