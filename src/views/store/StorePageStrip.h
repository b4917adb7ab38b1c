#pragma once

#include "platform/display/MovieClip.h"
#include "views/component/BaseComponet.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

// The strip of page marks under an item grid: an arrow on each side that shows whether there is
// a page before or after, and five dots of which the current page lights one, starting again at
// the first dot on the sixth page. It only marks; pages are turned by swiping the grid.
class StorePageStrip : public BaseComponet {
public:
    static constexpr std::string_view CLASS_NAME = "store.pageMc";
    static constexpr int DOTS = 5;

    // Needs the children leftMc, rightMc and page_1 to page_5 (clips of two frames).
    explicit StorePageStrip(std::shared_ptr<platform::Sprite> skin);
    // A strip on a new instance of CLASS_NAME, named "pageMc", every dot unlit.
    [[nodiscard]] static std::unique_ptr<StorePageStrip> create();

    // Every dot on frame 1; the arrows are left as they are.
    void unlightAll();
    // Page `page` of pages 0 to `lastPage`: dot (page mod 5) + 1 lit, the left arrow shown unless
    // on page 0, the right arrow unless on the last page.
    void draw(int page, int lastPage);

    void destroy() override;

private:
    std::shared_ptr<platform::DisplayObject> left_;
    std::shared_ptr<platform::DisplayObject> right_;
    std::array<std::shared_ptr<platform::MovieClip>, DOTS> dots_;
};

}  // namespace kestoria
