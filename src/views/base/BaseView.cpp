/*
 * Gives screens their common life cycle: the constructor hooks the tap listener, setView puts a
 * skin in place, and destroy undoes both and stops running tweens. The child text helpers look a
 * field up by name in the current skin, so they do nothing until setView has run. drawBackground
 * and sethhCenter work from the view's size at the moment of the call.
 */
#include "views/base/BaseView.h"

#include "classes/GameDefine.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/ObjectUtils.h"
#include "utils/ShapeFactory.h"

#include <stdexcept>
#include <vector>

namespace kestoria {

namespace {

void killTweensOfTree(platform::DisplayObject& object) {
    platform::Tween::killTweensOf(object);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) killTweensOfTree(*container->getChildAt(i));
    }
}

}  // namespace

BaseView::BaseView() {
    addEventListener(platform::MouseEvent::CLICK, this, &BaseView::tapped);
    listening_ = true;
}

BaseView::~BaseView() = default;

void BaseView::destroy() {
    ObjectUtils::removeSelf(this);
    releaseKit();
    // The flag makes a repeated destroy skip the removal.
    if (listening_) removeEventListener(platform::MouseEvent::CLICK, this, &BaseView::tapped);
    listening_ = false;
    killTweensOfTree(*this);
    skin_.reset();
}

void BaseView::setText(platform::TextField* field, std::string_view text, bool selectable) {
    if (!field) return;
    field->setSelectable(selectable);
    Language::setTxtByValue(field, text);
}

void BaseView::setChildText(std::string_view name, std::string_view text) const {
    setText(dis<platform::TextField>(name).get(), text);
}

void BaseView::setChildPlainText(std::string_view name, std::string_view text) const {
    setChildText(name, MarkupText::escape(text));
}

void BaseView::hide() { ObjectUtils::removeSelf(this); }

void BaseView::sethhCenter(platform::DisplayObject& view) const {
    view.setX((width() - view.width()) / 2);
    view.setY((height() - view.height()) / 2);
}

// The class name wins when both are given. With neither, it throws before skin_ or the children
// change.
void BaseView::setView(std::string_view className, std::shared_ptr<platform::DisplayObject> clip, bool noAdd) {
    if (!className.empty()) {
        skin_ = ObjectUtils::GetInstanceByClassName(className);
    } else if (clip) {
        skin_ = std::move(clip);
    } else {
        throw std::invalid_argument("a view's skin needs a class name or a clip");
    }
    if (!noAdd) addChild(skin_);
}

void BaseView::drawBackground(double alpha) {
    // Cleared first so that an earlier sheet does not count in the size read below. Content 1200 x
    // 640 gives x 120 and y 0; content 800 wide gives x -80.
    graphics().clear();
    const int x = static_cast<int>((width() - GameDefine::VIEW_WIDTH) / 2);
    const int y = static_cast<int>((height() - GameDefine::VIEW_HEIGHT) / 2);
    ShapeFactory::drawRect(*this, GameDefine::VIEW_WIDTH, GameDefine::VIEW_HEIGHT, 0xFFFFFF, x, y, alpha);
}

}  // namespace kestoria
