/*
 * Sorts the clicks of a set-up dialog into confirm, close and the rest. A derived dialog gathers
 * its fields in confirm() and hands them to create(), which sends them and closes without waiting
 * for the reply.
 */
#include "views/maid/info/MaidSetUpDialog.h"

#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

MaidSetUpDialog::MaidSetUpDialog(std::string_view skin) {
    setView(skin);
    _confirmBtn = TextButton::labelled(dis<platform::Sprite>("confimBtn"), "2012,07028");
    _closeBtn = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
}

MaidSetUpDialog::~MaidSetUpDialog() = default;

void MaidSetUpDialog::onClick(platform::MouseEvent& event) {
    // The target is compared with the buttons' own skins, so a click counts only when the skin
    // itself is the target.
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (_confirmBtn && target == _confirmBtn->skin().get()) {
        confirm();
    } else if (_closeBtn && target == _closeBtn->skin().get()) {
        close();
    } else {
        onOtherClick(target);
    }
}

void MaidSetUpDialog::create(platform::Value fields) {
    request(Maid::FAMILY, Maid::CREATE_TASK, std::move(fields));
    close();
}

void MaidSetUpDialog::close() { ObjectUtils::removeSelf(this); }

void MaidSetUpDialog::destroy() {
    // Resetting each pointer lets destroy() run twice without touching a button again.
    for (auto* b : {&_confirmBtn, &_closeBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
