#pragma once

#include "platform/controls/ListItem.h"
#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"
#include "views/component/IconButton.h"
#include "views/component/list/IRender.h"
#include "views/component/list/RenderSelection.h"
#include "views/component/list/SeatControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObjectContainer;
class MouseEvent;
class TextField;
}  // namespace platform

namespace kestoria {

// A paged list of fixed seats: renderers on new skins laid out in a grid in a container (row by
// row, left to right), or over numbered clips of a layout (getItems). The optional page group
// (`preBtn`, `nextBtn`, `pageTxt` "2/5") turns the pages; every turn selects seat 0. A press on
// a seat selects it and raises SELECTED_ITEM_CHANGE; the click that follows is raised again on
// the list. Its skin is an empty clip on no screen that only carries the list's events.
class ListComponet : public BaseComponet {
public:
    static constexpr std::string_view SELECTED_ITEM_CHANGE = "selectedItemChange";

    ListComponet();
    ~ListComponet() override;

    // `across` x `down` records a page. With a container, that many renderers on new skins of the
    // skin class fill it; `vlign` is the gap across, `hspce` the gap down.
    void init(std::shared_ptr<platform::DisplayObjectContainer> container, std::shared_ptr<platform::Sprite> pageGroup,
              IRender::RenderClass renderClass, std::string_view skinClass = {}, int across = 0, int down = 0,
              int vlign = 2, int hspce = 2);
    // The seats become renderers over the layout's children named prefix + first to prefix + last,
    // hidden until they hold data; a missing child is refused (std::invalid_argument).
    void getItems(int first, int last, std::string_view prefix, const platform::DisplayObjectContainer& layout);

    [[nodiscard]] const std::vector<platform::ListItem>& data() const { return seat_.records(); }
    // The selection stays and nothing is raised.
    void setData(std::vector<platform::ListItem> records);
    // The list's elements; anything but a list counts as empty.
    void setData(const platform::Value& list) { setData(IRender::recordsOf(list)); }

    [[nodiscard]] const std::vector<std::unique_ptr<IRender>>& seats() const { return seat_.seats(); }
    [[nodiscard]] int currentPage() const { return seat_.currentPage(); }
    [[nodiscard]] int lastPage() const { return seat_.lastPage(); }

    [[nodiscard]] IRender* currSelectedItem() const { return selection_.item(); }
    // A renderer that is no seat selects none; raises nothing.
    void setCurrSelectedItem(const IRender* renderer) { selection_.select(seats(), renderer); }
    [[nodiscard]] int selectedIndex() const { return selection_.index(); }
    // Selects seat i (none when there is no seat i) and raises SELECTED_ITEM_CHANGE every time.
    void setSelectedIndex(int index);

    [[nodiscard]] IconButton* preBtn() const { return preBtn_.get(); }
    [[nodiscard]] IconButton* nextBtn() const { return nextBtn_.get(); }

    void destroy() override;

private:
    void listenTo(const IRender& seat);
    void stopListening();
    void refreshPages();
    void turn(int by);

    void onSeatPress(platform::MouseEvent& event);
    void onSeatClick(platform::MouseEvent& event);

    SeatControl seat_;
    RenderSelection selection_;
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::shared_ptr<platform::Sprite> pageGroup_;
    std::unique_ptr<IconButton> preBtn_;
    std::unique_ptr<IconButton> nextBtn_;
    std::shared_ptr<platform::TextField> pageTxt_;
    IRender::RenderClass renderClass_;
    std::string skinClass_;
    int _rows = 0;     // seats across
    int _columns = 0;  // seats down
    int _vlign = 2;    // gap across
    int _hspce = 2;    // gap down
};

}  // namespace kestoria
