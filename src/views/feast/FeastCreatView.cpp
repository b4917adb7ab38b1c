/*
 * Fills the create panel's skin with its fixed captions and turns clicks into application events.
 * The constructor places the skin, wraps its buttons and writes the texts; from then on onClick()
 * is the way in. It keeps no choice and sends no request itself, so whoever listens on the
 * application decides what follows.
 */
#include "views/feast/FeastCreatView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"

#include <array>
#include <vector>

namespace kestoria {

namespace {

using platform::Value;

struct Caption {
    std::string_view child;
    std::string_view id;
    std::vector<Value> params;
};

// The two kinds: guests 8 and dishes 3, guests 13 and dishes 5.
const std::array<Caption, 8>& captions() {
    // Built on first use and then shared. Both kinds use the same texts and differ in the figures:
    // "2012,29019" gets 8 for the first and 13 for the second.
    static const std::array<Caption, 8> table{{
        {"sysNameTxt1", "2012,29017", {}},
        {"sysNameTxt2", "2012,29018", {}},
        {"proTxt1", "2012,29019", {8}},
        {"proTxt4", "2012,29019", {13}},
        {"proTxt2", "2012,29021", {}},
        {"proTxt5", "2012,29021", {}},
        {"proTxt3", "2012,29022", {3}},
        {"proTxt6", "2012,29022", {5}},
    }};
    return table;
}

// Without an application instance the event is dropped.
void raise(std::string_view event) {
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(event));
}

}  // namespace

FeastCreatView::FeastCreatView() {
    setView(SKIN);
    if (const auto& skin = dis()) {
        skin->setX(SKIN_X);
        skin->setY(SKIN_Y);
    }
    if (auto close = dis<platform::Sprite>("close_btn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    creatBtn1_ = TextButton::labelled(dis<platform::Sprite>("creatBtn1"), "2012,29024");
    creatBtn2_ = TextButton::labelled(dis<platform::Sprite>("creatBtn2"), "2012,29025");
    for (const auto& c : captions()) Language::setTxtByLanID(dis<platform::TextField>(c.child).get(), c.id, c.params);
    for (const auto* empty : {"expend_Txt1", "expend_Txt2"}) setChildText(empty, "");
}

FeastCreatView::~FeastCreatView() = default;

void FeastCreatView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // A missing button never matches, and the target must be the button's skin itself, not a child
    // of it.
    const auto is = [target](const auto& button) { return button && target == button->skin().get(); };
    if (is(closeBtn_)) {
        // destroy() resets the buttons, so no member is used after it; raise() needs only the
        // application.
        destroy();
        raise(GameDefine::EVENT_FEAST_BUTTON_CHANGE);
    } else if (is(creatBtn1_) || is(creatBtn2_)) {
        raise(GameDefine::EVENT_FEASTVIEW_DESTORY);
    }
}

void FeastCreatView::destroy() {
    // The casts give the differing button types one common pointer type, which the braced list
    // needs.
    for (auto* button : {static_cast<BaseButton*>(closeBtn_.get()), static_cast<BaseButton*>(creatBtn1_.get()),
                         static_cast<BaseButton*>(creatBtn2_.get())}) {
        if (button) button->destroy();
    }
    closeBtn_.reset();
    creatBtn1_.reset();
    creatBtn2_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
