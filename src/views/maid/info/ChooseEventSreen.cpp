/*
 * Offers two answers to a levy event and a way out. A single click handler tells the buttons apart
 * by their skins; an option sends its number as a task and then leaves the view, while the close
 * button leaves without sending.
 */
#include "views/maid/info/ChooseEventSreen.h"

#include "classes/PopWiewController.h"
#include "models/maid/MaidTaskRequest.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

ChooseEventSreen::ChooseEventSreen() {
    setView(SKIN);
    _option1 = TextButton::labelled(dis<platform::Sprite>("option1"), "2012,12006");
    _option2 = TextButton::labelled(dis<platform::Sprite>("option2"), "2012,12007");
    _closeBtn = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    Language::setTxtByLanID(dis<platform::TextField>("SlevyEventTxt").get(), "2012,12020");
}

ChooseEventSreen::~ChooseEventSreen() = default;

void ChooseEventSreen::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    // A button that was not created matches no click.
    const auto on = [target](const std::unique_ptr<TextButton>& b) { return b && target == b->skin().get(); };
    const int answer = on(_option1) ? 1 : on(_option2) ? 2 : 0;
    // 0 stands for no option, so clicks on neither an option nor the close button end here and the
    // view stays open.
    if (answer == 0 && !on(_closeBtn)) return;
    if (answer != 0) {
        request(Maid::FAMILY, Maid::CREATE_TASK, MaidTaskRequest::levyEvent(answer));
    }
    PopWiewController::PopPreviousViewLeftToCenter();
}

void ChooseEventSreen::destroy() {
    // The loop holds pointers to the owners themselves, since a unique_ptr cannot be copied and
    // reset() must empty the member.
    for (auto* b : {&_option1, &_option2, &_closeBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
