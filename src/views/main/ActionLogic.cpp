#include "views/main/ActionLogic.h"

#include "views/component/list/ItemRender.h"
#include "views/component/list/ListComponet.h"

namespace kestoria {

ActionLogic::ActionLogic(const platform::DisplayObjectContainer& skin) : list_(std::make_unique<ListComponet>()) {
    list_->init(nullptr, nullptr, IRender::classOf<ItemRender>(), {}, MaxLen, 1);
    list_->getItems(1, MaxLen, "aciton", skin);
}

ActionLogic::~ActionLogic() { destroy(); }

void ActionLogic::showData(const platform::Value& table) { data_ = table; }

void ActionLogic::destroy() {
    if (!list_) return;
    list_->destroy();
    list_.reset();
}

}  // namespace kestoria
