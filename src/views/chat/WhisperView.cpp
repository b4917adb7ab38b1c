/*
 * Offers mail, whisper or blocking for the name given to setFriend, and has the ChatView passed at
 * construction, which must still exist at each click, carry out the choice.
 */
#include "views/chat/WhisperView.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"

namespace kestoria {

namespace {

constexpr std::string_view QUESTION = "2012,03014";

}  // namespace

WhisperView::WhisperView(ChatView& chat) : chat_(chat) {
    setView(SKIN);
    eMailBtn_ = TextButton::labelled(dis<platform::Sprite>("eMailBtn"), "2012,03015");
    whisperBtn_ = TextButton::labelled(dis<platform::Sprite>("whisperBtn"), "2012,03003");
    pingbiBtn_ = TextButton::labelled(dis<platform::Sprite>("pingbiBtn"), "2012,03017");
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
}

WhisperView::~WhisperView() = default;

void WhisperView::setFriend(const std::string& name) {
    friend_ = name;
    // Escaped for display only; friend_ keeps the raw name that the blacklist and mail calls take.
    Language::setTxtByLanID(dis<platform::TextField>("messageTxt").get(), QUESTION, {MarkupText::escape(name)});
}

void WhisperView::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    const auto is = [target](const auto& b) { return b && target == b->skin().get(); };
    if (is(closeBtn_)) {
        hide();
        return;
    }
    const bool whisper = is(whisperBtn_);
    const bool mail = is(eMailBtn_);
    const bool block = is(pingbiBtn_);
    if (!whisper && !mail && !block) return;
    // isBlocked shows its own message, and asking it first means block() is not called for a name
    // already listed.
    if (chat_.isBlocked(friend_)) {
        hide();
        return;
    }
    // With 19 names listed the name becomes the twentieth and the dialog closes; with 20, block()
    // returns false before hide() is reached.
    if (block && !chat_.block(friend_)) return;  // the blacklist is full: the dialog stays
    hide();
    if (whisper) chat_.whisperTo(friend_, false);
    if (mail) chat_.writeMailTo(friend_);
}

void WhisperView::destroy() {
    for (auto* b : {eMailBtn_.get(), whisperBtn_.get(), pingbiBtn_.get(), closeBtn_.get()}) {
        if (b) b->destroy();
    }
    BaseView::destroy();
}

}  // namespace kestoria
