/*
 * Gives account forms their common frame: it wires the buttons and masked entries found on the
 * skin that a subclass names, and sends clicks on them to the subclass's confirm() or leave(). A
 * button the skin lacks stays null, and click handling and teardown both allow for that.
 */
#include "views/system/AccountForm.h"

#include "platform/events/MouseEvent.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>

namespace kestoria {

// Counts bytes and accepts only the listed ranges: "abc123" passes, "abc12" is too short and
// "abc_123" fails on the underscore. Empty text is stopped by the length test, as all_of is true
// for an empty range.
bool AccountForm::followsRule(std::string_view text) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    return text.size() >= MIN_CHARS && text.size() <= MAX_CHARS && std::all_of(text.begin(), text.end(), allowed);
}

AccountForm::AccountForm(std::string_view skin, std::vector<std::string_view> maskedFields) {
    setView(skin);
    if (auto button = dis<platform::Sprite>("okBtn")) {
        okBtn_ = std::make_unique<TextButton>(std::move(button));
        okBtn_->setLabel(Language::getLanguage("2012,07028"));
    }
    if (auto button = dis<platform::Sprite>("backBtn")) {
        backBtn_ = std::make_unique<TextButton>(std::move(button));
        backBtn_->setLabel(Language::getLanguage("2012,09063"));
    }
    if (auto button = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(button));
    std::vector<InputTextGroup::Field> fields;
    // The order of the names sets the index that entry() and typed() take.
    for (const auto name : maskedFields) fields.push_back({name, true});
    entries_ = std::make_unique<InputTextGroup>(*this, std::move(fields), false);
}

// Defined here because the header only declares the button classes, and unique_ptr needs the full
// types to delete them.
AccountForm::~AccountForm() = default;

void AccountForm::tip(std::string_view id) { SimpleAlertTip::showMsg(Language::getLanguage(id)); }

void AccountForm::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (okBtn_ && target == okBtn_->skin().get()) {
        confirm();
    } else if ((backBtn_ && target == backBtn_->skin().get()) || (closeBtn_ && target == closeBtn_->skin().get())) {
        leave();
    }
}

void AccountForm::destroy() {
    if (entries_) entries_->destroy();
    if (okBtn_) okBtn_->destroy();
    if (backBtn_) backBtn_->destroy();
    if (closeBtn_) closeBtn_->destroy();
    // Once the buttons are gone, a later click matches none of them in onClick.
    okBtn_.reset();
    backBtn_.reset();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
