#include "views/menu/MenuView.h"

#include "Global.h"
#include "platform/core/SingletonSlot.h"

#include <string>

namespace kestoria {

MenuView::MenuView() { setView("menu.menuViewMc" + std::string(Global::DefaultLan)); }

const std::shared_ptr<MenuView>& MenuView::instance() {
    static platform::SingletonSlot<std::shared_ptr<MenuView>> slot;
    return slot.get([] { return std::make_unique<std::shared_ptr<MenuView>>(std::make_shared<MenuView>()); });
}

}  // namespace kestoria
