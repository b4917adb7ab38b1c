/*
 * Assembles the feast preparation window from its skin: a row of drink seats, a list of member
 * seats, the buttons and the captions. Parts are built only if their skin child is found, so later
 * code checks its pointers before use. Clicks arrive in onClick(), where closing goes through a
 * question first. The agreed close destroys the view and then tells the application.
 */
#include "views/feast/FeastPrepareView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/IconButton.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/feast/DrinkItemRender.h"
#include "views/feast/FeastMemberListItemRender.h"

#include <array>
#include <utility>
#include <vector>

namespace kestoria {

namespace {

using platform::Value;

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{
    {{"sysnameTxt", "2012,29006"}, {"memberTxt", "2012,29023"}, {"createrTxt", "2012,29032"}}};

}  // namespace

FeastPrepareView::FeastPrepareView() {
    setView(SKIN);
    // The drink seats lie directly on the skin, so the skin itself must be a container for
    // getItems() to search.
    if (const auto skin = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(dis())) {
        drinks_ = std::make_unique<ListComponet>();
        drinks_->init(nullptr, nullptr, IRender::classOf<DrinkItemRender>(), {}, 1, DRINKS);
        drinks_->getItems(1, DRINKS, "drink", *skin);
    }
    // Member seats sit in their own container, unlike the drinks.
    if (const auto seats = dis<platform::DisplayObjectContainer>("member_list")) {
        members_ = std::make_unique<ListComponet>();
        members_->init(nullptr, nullptr, IRender::classOf<FeastMemberListItemRender>(), {}, 1, MEMBERS);
        members_->getItems(1, MEMBERS, "member", *seats);
        std::vector<platform::ListItem> shown;
        // The entries are just the numbers 1 to MEMBERS_SHOWN, not member records; they decide how
        // many seats have data.
        for (int i = 1; i <= MEMBERS_SHOWN; ++i) shown.emplace_back(Value(i));
        members_->setData(std::move(shown));
    }
    if (auto close = dis<platform::Sprite>("close_btn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    creatBtn_ = TextButton::labelled(dis<platform::Sprite>("creatBtn"), "2012,29034");
    startBtn_ = TextButton::labelled(dis<platform::Sprite>("startBtn"), "2012,29035");
    disBtn_ = TextButton::labelled(dis<platform::Sprite>("disBtn"), "2012,29036");
    if (auto choose = dis<platform::Sprite>("chooseBtn")) {
        chooseBtn_ = std::make_unique<RadioButton>(std::move(choose), Language::getLanguage("2012,29033"));
    }
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
    Language::setTxtByLanID(dis<platform::TextField>("proTxt").get(), "2012,29022", {Value("")});
}

FeastPrepareView::~FeastPrepareView() = default;

// Both the close button and `disBtn` come here, so neither closes the window without the question.
void FeastPrepareView::askToClose() {
    AlertController::show(Language::getLanguage("2012,29038"), {}, AlertController::OK | AlertController::CANCEL,
                          [this, alive = lifeToken()] {
                              // The box may be answered after this view has died. The token is
                              // tested first, so dis() is not called on a dead object; a view
                              // without its skin is left alone too.
                              if (alive.expired() || !dis()) return;
                              // Runs before the event, so listeners find the view already taken
                              // down. What follows uses only the application, not this object.
                              destroy();
                              if (auto* app = GameApp::Instance()) {
                                  app->dispatchEvent(platform::Event(GameDefine::EVENT_FEAST_DISCOUNT_FEAST));
                              }
                          });
}

void FeastPrepareView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // The target must be the button's skin itself, and a button that was not built never matches.
    const auto is = [target](const auto& button) { return button && target == button->skin().get(); };
    if (is(closeBtn_) || is(disBtn_)) {
        askToClose();
    } else if (is(creatBtn_)) {
        creatBtn_->setEnabled(false);
    }
}

void FeastPrepareView::destroy() {
    // Each part is destroyed while its pointer is still set, then the pointers are reset, and the
    // base comes last. The checks also cover parts whose skin child was not found.
    for (auto* list : {drinks_.get(), members_.get()}) {
        if (list) list->destroy();
    }
    for (auto* button : {static_cast<BaseButton*>(closeBtn_.get()), static_cast<BaseButton*>(creatBtn_.get()),
                         static_cast<BaseButton*>(startBtn_.get()), static_cast<BaseButton*>(disBtn_.get()),
                         static_cast<BaseButton*>(chooseBtn_.get())}) {
        if (button) button->destroy();
    }
    drinks_.reset();
    members_.reset();
    closeBtn_.reset();
    creatBtn_.reset();
    startBtn_.reset();
    disBtn_.reset();
    chooseBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
