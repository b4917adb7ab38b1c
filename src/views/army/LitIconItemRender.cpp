/*
 * Gives list seats a picture and a lit background. Subclasses call showPicture from their
 * showData; setSelected stores the state that mouseHandler reads, so pointer events change the
 * frame only on an unselected seat.
 */
#include "views/army/LitIconItemRender.h"

#include "views/component/IconSeat.h"

namespace kestoria {

namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int LIT_FRAME = 2;

}  // namespace

LitIconItemRender::LitIconItemRender(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) {
    if (auto seat = childOf<platform::Sprite>("iconSeat")) iconSeat_ = std::make_unique<IconSeat>(std::move(seat));
}

// Defined here because IconSeat is only declared in the header.
LitIconItemRender::~LitIconItemRender() = default;

void LitIconItemRender::showPicture(const std::shared_ptr<platform::DisplayObject>& picture) {
    if (!skin()) return;
    skin()->setVisible(true);
    if (iconSeat_) iconSeat_->addDis(picture);
}

void LitIconItemRender::clear() {
    if (iconSeat_) iconSeat_->addDis(nullptr);
    ItemRender::clear();
}

void LitIconItemRender::setSelected(bool on) {
    _selected = on;
    if (_bg) _bg->gotoAndStop(on ? LIT_FRAME : NORMAL_FRAME);
    // The background frame alone marks the selection, so no colour filter is left on the skin.
    setColorFilter(skin().get(), nullptr);
}

void LitIconItemRender::mouseHandler(platform::MouseEvent& event) {
    if (_selected || !_bg) return;
    if (event.type() == platform::MouseEvent::MOUSE_OVER) {
        _bg->gotoAndStop(LIT_FRAME);
    } else if (event.type() == platform::MouseEvent::MOUSE_OUT) {
        _bg->gotoAndStop(NORMAL_FRAME);
    }
}

void LitIconItemRender::destroy() {
    // The seat is released before the base class takes down the skin it sits on.
    if (iconSeat_) iconSeat_->destroy();
    iconSeat_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
