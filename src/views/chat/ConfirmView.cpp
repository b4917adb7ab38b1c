/*
 * Puts a name into a question and answers a button click through callBack for the name last given
 * to showData, so one dialog can serve name after name.
 */
#include "views/chat/ConfirmView.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"

namespace kestoria {

ConfirmView::ConfirmView(const std::string& name) {
    setView(SKIN);
    delBtn_ = TextButton::labelled(dis<platform::Sprite>("delBtn"), "2012,03006");
    cancelBtn_ = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "2012,03007");
    closeBtn_ = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    showData(name);
}

ConfirmView::~ConfirmView() = default;

void ConfirmView::showData(const std::string& name) {
    name_ = name;
    // Only the displayed copy is escaped; name_ stays raw, as the callback must receive the name
    // itself.
    Language::setTxtByLanID(dis<platform::TextField>("messageTxt").get(), "2012,18026", {MarkupText::escape(name)});
}

void ConfirmView::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    const auto is = [target](const auto& b) { return b && target == b->skin().get(); };
    const bool remove = is(delBtn_);
    // A click that hits none of the three buttons leaves the question open.
    if (!remove && !is(cancelBtn_) && !is(closeBtn_)) return;
    hide();
    if (callBack) callBack(remove ? name_ : std::string());
}

void ConfirmView::destroy() {
    for (auto* b : {delBtn_.get(), cancelBtn_.get(), closeBtn_.get()}) {
        if (b) b->destroy();
    }
    // Lets go of whatever the callback captured.
    callBack = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
