/*
 * Fills and shows one shared alert, then routes the click on it to a stored callback. show()
 * overwrites the message, buttons and callbacks before adding the alert to its layer, so the state
 * always belongs to the latest call. onClick compares the event's target with the skins of the
 * visible buttons, closes the alert and runs the matching callback. The buttons are made once and
 * merely hidden or relabelled after that.
 */
#include "views/AlertController.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "platform/core/SingletonSlot.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"

#include <array>

namespace kestoria {

namespace {

// The buttons by the exact flags: an OK and a No button with these labels, or, with no No
// label, one close button; any other flags give the close button labelled 2012,14004.
struct ButtonRow {
    std::uint32_t flags;
    std::string_view okLabel;
    std::string_view noLabel;
};
// Flags must match a row exactly. The default CANCEL alone (8) matches none and gives the single
// close button, while OK with CANCEL (4 + 8 = 12) gives the pair.
constexpr std::array<ButtonRow, 3> BUTTON_ROWS{{
    {AlertController::YES | AlertController::NO, "2012,15072", "2012,15073"},
    {AlertController::OK | AlertController::CANCEL, "2012,03006", "2012,03007"},
    {AlertController::OK, "2012,03006", ""},
}};
constexpr ButtonRow OTHER_FLAGS{0, "2012,14004", ""};

void setShown(TextButton* button, bool on) {
    if (button) button->skin()->setVisible(on);
}

}  // namespace

const std::shared_ptr<AlertController>& AlertController::Instance() {
    static platform::SingletonSlot<std::shared_ptr<AlertController>> slot;
    // The private tag lets make_shared reach a public constructor that code outside the class
    // cannot call.
    return slot.get(
        [] { return std::make_unique<std::shared_ptr<AlertController>>(std::make_shared<AlertController>(Private{})); },
        [](const std::shared_ptr<AlertController>& alert) { alert->destroy(); });
}

AlertController::AlertController(Private) {
    setView("AlertSkin");
    closeBtn_ = button("button_close");
    okBtn_ = button("button_ok");
    noBtn_ = button("button_no");
}

// Defined here because the unique_ptr members need the complete TextButton type, which the header
// only declares.
AlertController::~AlertController() = default;

std::unique_ptr<TextButton> AlertController::button(std::string_view name) const {
    auto skin = dis<platform::Sprite>(name);
    // A skin may lack a button, so the members can stay null and their users check for that.
    if (!skin) return nullptr;
    auto made = std::make_unique<TextButton>(std::move(skin));
    made->skin()->setVisible(false);
    return made;
}

TextButton* AlertController::shownButton(const std::unique_ptr<TextButton>& button) {
    return button && button->skin() && button->skin()->visible() ? button.get() : nullptr;
}

platform::TextField* AlertController::messageField() const { return dis<platform::TextField>("text_message").get(); }

std::shared_ptr<AlertController> AlertController::show(std::string_view message, std::string_view /*title*/,
                                                       std::uint32_t flags, Callback okCallback,
                                                       std::string_view /*skinName*/, Callback noCallback) {
    const auto& alert = Instance();
    setText(alert->messageField(), message);
    alert->setButtons(flags);
    alert->callback_ = std::move(okCallback);
    alert->noBtnCallBack_ = std::move(noCallback);
    alert->setX(0);
    alert->setY(0);
    alert->rootMc()->addChild(alert);
    return alert;
}

void AlertController::setButtons(std::uint32_t flags) {
    ButtonRow row = OTHER_FLAGS;
    for (const ButtonRow& r : BUTTON_ROWS) {
        // The rows' flags differ, so at most one row matches and the loop needs no early exit.
        if (r.flags == flags) row = r;
    }
    const bool pair = !row.noLabel.empty();
    setShown(closeBtn_.get(), !pair);
    setShown(okBtn_.get(), pair);
    setShown(noBtn_.get(), pair);
    // The OK label goes on whichever button runs the OK callback: the OK button in a pair, else
    // the close button.
    TextButton* single = pair ? okBtn_.get() : closeBtn_.get();
    if (single) single->setLabel(Language::getLanguage(row.okLabel));
    if (pair && noBtn_) noBtn_->setLabel(Language::getLanguage(row.noLabel));
}

const std::shared_ptr<platform::DisplayObjectContainer>& AlertController::rootMc() {
    if (!rootMc_) rootMc_ = std::make_shared<platform::Sprite>();
    return rootMc_;
}

void AlertController::close() { ObjectUtils::removeSelf(this); }

void AlertController::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    // Hidden or missing buttons arrive as null and match nothing.
    const auto hit = [target](const TextButton* b) { return b && target == b->skin().get(); };
    // The callbacks are taken first: one may show another alert, which replaces them.
    if (hit(okButton())) {
        // A copy is needed because the alert closes before the callback runs. In the other order,
        // an alert shown by the callback would be closed at once.
        const Callback ok = callback_;
        close();
        if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::EVENT_SMELT_CD_CLEAR));
        if (ok) ok();
    } else if (hit(noButton())) {
        const Callback no = noBtnCallBack_;
        close();
        if (no) no();
    } else if (hit(closeButton())) {
        // With a single button, closing counts as agreeing, so this runs the OK callback.
        const Callback ok = callback_;
        close();
        if (ok) ok();
    }
}

void AlertController::destroy() {
    // Resetting the pointers makes the button getters return null afterwards. Clearing the
    // callbacks releases whatever they captured.
    for (auto* b : {&closeBtn_, &okBtn_, &noBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    callback_ = {};
    noBtnCallBack_ = {};
    BaseView::destroy();
}

}  // namespace kestoria
