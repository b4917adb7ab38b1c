#pragma once

#include "platform/geom/Rectangle.h"
#include "views/base/BaseView.h"

#include <optional>

namespace kestoria {

// A scene larger than the stage that the player drags about (the city, the world map, the
// conquest maps). A press arms the drag and the first move after it starts following the
// pointer, within bounds taken from the scene's size on their first read and then kept; a
// press without a move stays a tap. Release, or the pointer leaving any part, ends it:
//   idle --down--> armed --move--> dragging --up | out--> idle   (armed --up | out--> idle)
// The click that follows the release of a drag reaches neither the scene nor any of its parts.
class BaskMovieView : public BaseView {
public:
    void destroy() override;

protected:
    // Left -w, top -h, w x h, with w and h the scene's overhang past the 960 x 640 stage, cut
    // toward zero: the scene's edges never come inside the stage. A scene smaller than the stage
    // on an axis has no room on it and stays at 0 there.
    [[nodiscard]] virtual const platform::Rectangle& rect();
    // As the base, then listens for the drag.
    void setView(std::string_view className, std::shared_ptr<platform::DisplayObject> clip = nullptr,
                 bool noAdd = false) override;

    virtual void startDragFun(platform::MouseEvent& event);
    virtual void onMoveFun(platform::MouseEvent& event);
    virtual void stopDragFun(platform::MouseEvent& event);

private:
    void listenForDrag(bool on);
    void dropClickAfterDrag(platform::MouseEvent& event);

    std::optional<platform::Rectangle> rect_;
    bool listening_ = false;
    bool dragged_ = false;  // since the last press
};

}  // namespace kestoria
