/*
 * Draws one row of the blocked names and drives its highlight. init takes the button from the
 * asset library and seats it in the cell, and showData fills in the name. Pointer events and
 * setSelected both set the button's frame, with selection taking precedence. If the button's class
 * does not yield a movie clip, the cell goes without hover handling but still shows its name.
 */
#include "views/chat/BlacklistItemRender.h"

#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "utils/FieldReader.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"

namespace kestoria {

using platform::MouseEvent;

namespace {

constexpr int NORMAL = 1;
constexpr int LIT = 2;
constexpr std::array<std::string_view, 4> BUTTON_EVENTS{MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
                                                        MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP};

}  // namespace

BlacklistItemRender::BlacklistItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    // Named with its class because a virtual call made during construction would not reach a
    // further override.
    BlacklistItemRender::init();
}

BlacklistItemRender::~BlacklistItemRender() = default;

void BlacklistItemRender::init() {
    iconSeat_ = std::make_unique<IconSeat>(requiredChild<platform::Sprite>("iconSeat"));
    nameTxt_ = requiredChild<platform::TextField>("nameTxt");
    button_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(BUTTON_SKIN));
    if (button_) {
        button_->gotoAndStop(NORMAL);
        iconSeat_->addDis(button_);
        // The cell takes the pointer for its children (IconButton), so the cell's events drive the button.
        for (const auto type : BUTTON_EVENTS) addEventListener(type, this, &BlacklistItemRender::onButton);
    }
    setSelected(false);
}

void BlacklistItemRender::showData() {
    if (_data.isNull()) {
        clear();
        return;
    }
    if (!skin()) return;
    skin()->setVisible(true);
    if (nameTxt_) setText(nameTxt_.get(), MarkupText::escape(FieldReader::text(_data.value()["name"])));
}

void BlacklistItemRender::onButton(MouseEvent& event) {
    if (_selected || !button_) return;
    // Roll-over alone lights it. Press and release both give frame 1, so an unpicked cell stays
    // unlit after a release until the pointer rolls over it again.
    button_->gotoAndStop(event.type() == MouseEvent::ROLL_OVER ? LIT : NORMAL);
}

void BlacklistItemRender::setSelected(bool on) {
    ItemRender::setSelected(on);
    if (button_) button_->gotoAndStop(on ? LIT : NORMAL);
}

// 0 stands for no button, as real frames count from 1.
int BlacklistItemRender::buttonFrame() const { return button_ ? button_->currentFrame() : 0; }

void BlacklistItemRender::destroy() {
    for (const auto type : BUTTON_EVENTS) removeEventListener(type, this, &BlacklistItemRender::onButton);
    button_.reset();
    nameTxt_.reset();
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
