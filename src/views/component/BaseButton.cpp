/*
 * Drives a skin's frames from pointer events and runs one tap handler. The constructor hooks the
 * skin's pointer events; each event is looked up in one table and its state goes through the
 * virtual setCurrStatus, so a subclass can change how states are shown. Clicks take a separate
 * path, registered once onTap is called, and both paths stop at enabled().
 */
#include "views/component/BaseButton.h"

#include <array>
#include <string_view>
#include <utility>

namespace kestoria {

namespace {

// A release goes back to frame 1 even with the pointer still on the button; the over frame waits
// for the next over event.
constexpr std::array<std::pair<std::string_view, int>, 4> POINTER_STATES{{
    {platform::MouseEvent::MOUSE_OVER, BaseButton::STATUS_OVER},
    {platform::MouseEvent::MOUSE_DOWN, BaseButton::STATUS_DOWN},
    {platform::MouseEvent::MOUSE_UP, BaseButton::STATUS_NORMAL},
    {platform::MouseEvent::MOUSE_OUT, BaseButton::STATUS_NORMAL},
}};

}  // namespace

BaseButton::BaseButton(std::shared_ptr<platform::Sprite> skin) : BaseComponet(std::move(skin)) {
    showFrame(STATUS_NORMAL);
    this->skin()->setMouseChildren(false);
    this->skin()->setButtonMode(true);
    // Virtual dispatch does not reach a subclass from a constructor, so the base registration runs
    // even where initMouseEvent is overridden.
    initMouseEvent();
}

void BaseButton::initMouseEvent() {
    for (const auto& [type, status] : POINTER_STATES) skin()->addEventListener(type, this, &BaseButton::mouseHandler);
}

void BaseButton::mouseHandler(platform::MouseEvent& event) {
    if (!enabled()) return;
    for (const auto& [type, status] : POINTER_STATES) {
        if (event.type() == type) setCurrStatus(status);
    }
}

void BaseButton::onTap(std::function<void()> handler) {
    if (!skin()) return;
    tap_ = std::move(handler);
    skin()->addEventListener(platform::MouseEvent::CLICK, this, &BaseButton::tapped);
}

void BaseButton::tapped() {
    if (!enabled() || !tap_) return;
    // The handler may destroy the button.
    auto tap = tap_;
    tap();
}

// The skin can outlive the widget in the display tree, so the listeners come off before the base
// class lets go of it.
void BaseButton::destroy() {
    if (skin()) {
        for (const auto& [type, status] : POINTER_STATES) skin()->removeEventListener(type, this, &BaseButton::mouseHandler);
        skin()->removeEventListener(platform::MouseEvent::CLICK, this, &BaseButton::tapped);
    }
    tap_ = nullptr;
    BaseComponet::destroy();
}

void BaseButton::setCurrStatus(int status) { showFrame(status); }

void BaseButton::setEnabled(bool on) {
    enabled_ = on;
    setCurrStatus(on ? STATUS_NORMAL : STATUS_DISABLE);
}

platform::MovieClip* BaseButton::clip() const { return dynamic_cast<platform::MovieClip*>(skin().get()); }

int BaseButton::totalFrames() const {
    const platform::MovieClip* c = clip();
    return c ? c->totalFrames() : 1;
}

void BaseButton::showFrame(int frame) const {
    if (platform::MovieClip* c = clip()) c->gotoAndStop(frame);
}

void BaseButton::setColorFilter(platform::DisplayObject* target, const platform::ColorMatrixFilter::Values* matrix) {
    if (!target) return;
    if (matrix) target->setFilters({std::make_shared<platform::ColorMatrixFilter>(*matrix)});
    else target->setFilters({});
}

}  // namespace kestoria
