/*
 * Writes records and blanks through the same draw(), so both texts and the button are set either
 * way and a reused seat keeps nothing of its last record.
 */
#include "views/conquest/ConquestItemRender.h"

#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"

#include <string>

namespace kestoria {

namespace {
constexpr std::string_view WATCH = "2012,15018";
}

ConquestItemRender::ConquestItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    init();
}

void ConquestItemRender::init() {
    // The test for the button keeps a repeated call from wrapping the same sprite twice.
    if (scanBtn_ || !skin()) return;
    if (auto button = childOf<platform::Sprite>("scanBtn")) {
        scanBtn_ = std::make_unique<TextButton>(std::move(button));
        scanBtn_->setLabel(Language::getLanguage(WATCH));
    }
}

void ConquestItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    const platform::Value record = _data.value();
    // A record ["Scout", 12, 7] gives "Scout" and "Lv:12"; the third value is not drawn.
    draw(FieldReader::toText(record[0]), "Lv:" + FieldReader::toText(record[1]), true);
}

void ConquestItemRender::clear() { draw("", "", false); }

void ConquestItemRender::draw(const std::string& name, const std::string& level, bool record) {
    if (!skin()) return;
    skin()->setVisible(true);
    setText(childOf<platform::TextField>("nameTxt").get(), name);
    setText(childOf<platform::TextField>("levelTxt").get(), level);
    if (scanBtn_) scanBtn_->setEnabled(record);
}

void ConquestItemRender::destroy() {
    // The button wraps a child of the skin, so it is destroyed before the base class does its own
    // teardown.
    if (scanBtn_) scanBtn_->destroy();
    scanBtn_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
