/*
 * Wraps the kick button of one member seat when built and destroys it before the base's own
 * destroy().
 */
#include "views/feast/FeastMemberListItemRender.h"

#include "views/component/TextButton.h"

namespace kestoria {

FeastMemberListItemRender::FeastMemberListItemRender(std::shared_ptr<platform::Sprite> skin)
    : ItemRender(std::move(skin)) {
    FeastMemberListItemRender::init();
}

FeastMemberListItemRender::~FeastMemberListItemRender() = default;

void FeastMemberListItemRender::init() {
    // Lets the mouse reach the kick button instead of stopping at the seat's skin.
    if (skin()) skin()->setMouseChildren(true);
    kickBtn_ = TextButton::labelled(childOf<platform::Sprite>("kickBtn"), "2012,11015");
}

void FeastMemberListItemRender::destroy() {
    if (kickBtn_) kickBtn_->destroy();
    kickBtn_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
