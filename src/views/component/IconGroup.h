#pragma once

#include "views/component/BaseComponet.h"

#include <memory>
#include <vector>

namespace kestoria {

// A row of widgets or display objects laid left to right with a gap, on a placeholder emptied
// into a box: the action buttons of the map pop-ups and the city's upgrade pop-up. Each new
// item stands right of the skin's last child (at 0 when it has none) and keeps its height; one
// whose display object is already in the row is not added again. The group owns the widgets
// given to it (a widget it refuses goes with the call) and destroys them, and the views among
// its objects, when it is emptied or destroyed.
class IconGroup : public BaseComponet {
public:
    struct Item {
        std::unique_ptr<BaseComponet> widget;  // null for a display object
        std::shared_ptr<platform::DisplayObject> object;  // the widget's skin, or the object
    };

    explicit IconGroup(std::shared_ptr<platform::Sprite> skin);

    void addItem(std::unique_ptr<BaseComponet> widget, double gap = 1);
    void addItem(std::shared_ptr<platform::DisplayObject> object, double gap = 1);
    // In the order added; owners find the button whose skin was clicked here.
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

    // Destroys the items, forgets them and takes every child off the skin.
    void removeAllItem();
    void destroy() override;

private:
    void place(Item item, double gap);
    void destroyItems();

    std::vector<Item> items_;
};

}  // namespace kestoria
