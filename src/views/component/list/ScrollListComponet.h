#pragma once

#include "platform/controls/ListItem.h"
#include "platform/core/Value.h"
#include "platform/geom/Point.h"
#include "views/component/BaseComponet.h"
#include "views/component/list/DataGroup.h"
#include "views/component/list/IRender.h"
#include "views/component/list/RenderSelection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MouseEvent;
class Stage;
}  // namespace platform

namespace kestoria {

// A list dragged up and down inside a window of its container: one renderer per record, n
// across, shown through a mask. A press that is released without a move is a click that
// selects the row under the pointer; a move makes it a drag, for which a transparent overlay
// covers the window until the list has settled, so that nothing else takes the pointer:
//   idle --press--> pressed --move--> dragging --release | leave--> gliding --> idle
// A drag released within 200 ms of its first move flicks the list 300 pixels on in its last
// direction; the list then glides back within its bounds (the top, or the bottom standing at
// the window's bottom; the top when the list is not higher than the window), 0.2 s linear.
class ScrollListComponet : public BaseComponet {
public:
    static constexpr std::string_view SELECTED_ITEM_CHANGE = "selectedItemChange";
    static constexpr int FLICK_MS = 200;
    static constexpr double FLICK_DISTANCE = 300;
    static constexpr int GLIDE_MS = 200;

    // The window's size; 0 takes the container's at init().
    explicit ScrollListComponet(int width = 0, int height = 0);
    ~ScrollListComponet() override;

    int width = 0;
    int height = 0;

    // `across` records a row (at least 1); the rows follow from the data. `vlign` is the gap
    // across, `hspce` the gap down.
    void init(std::shared_ptr<platform::DisplayObjectContainer> container, IRender::RenderClass renderClass,
              std::string_view skinClass, int across = 1, int rows = 0, int vlign = 0, int hspce = 0);

    [[nodiscard]] const std::vector<platform::ListItem>& data() const { return group_.records(); }
    // Rebuilds every renderer; the selection goes, the list keeps its position.
    void setData(std::vector<platform::ListItem> records);
    // The list's elements; anything but a list counts as empty.
    void setData(const platform::Value& list) { setData(IRender::recordsOf(list)); }

    [[nodiscard]] const std::vector<std::unique_ptr<IRender>>& seats() const { return group_.seats(); }
    [[nodiscard]] IRender* currSelectedItem() const { return selection_.item(); }
    // A renderer that is no seat selects none; raises nothing.
    void setCurrSelectedItem(const IRender* renderer) { selection_.select(seats(), renderer); }
    [[nodiscard]] int selectedIndex() const { return selection_.index(); }
    // Selects row i (none when there is none) and raises SELECTED_ITEM_CHANGE every time.
    void setSelectedIndex(int index);
    // What the last selecting click hit inside its row.
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& target() const { return target_; }

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& listSprite() const { return list_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& overlay() const { return overlay_; }
    // The height that going back within bounds reckons with.
    [[nodiscard]] double listHeight() const { return listHeight_; }

    void destroy() override;

private:
    enum class Gesture { Idle, Pressed, Dragging, Gliding };

    void destroyRenderers();
    [[nodiscard]] platform::Point inContainer(const platform::MouseEvent& event) const;
    void watchList(bool on);
    void watchOverlay(bool on);
    void glideTo(double y, void (ScrollListComponet::*then)());
    void settle();
    void hideOverlay();

    void onPress(platform::MouseEvent& event);
    void onPressMove();
    void onPressEnd();
    void onDragMove(platform::MouseEvent& event);
    void onDragEnd();
    void onRowClick(platform::MouseEvent& event);

    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::Sprite> list_;
    std::shared_ptr<platform::Sprite> mask_;
    std::shared_ptr<platform::Sprite> overlay_;
    std::weak_ptr<platform::Stage> dragStage_;
    IRender::RenderClass renderClass_;
    std::string skinClass_;
    int _vlign = 0;  // gap across
    int _hspce = 0;  // gap down
    DataGroup group_;
    RenderSelection selection_;
    std::shared_ptr<platform::DisplayObject> target_;
    platform::Point position_;
    platform::Point grab_;
    int dragStart_ = 0;
    bool towardsEnd_ = false;
    double listHeight_ = 0;
    Gesture gesture_ = Gesture::Idle;
};

}  // namespace kestoria
