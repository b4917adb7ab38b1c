#pragma once

#include "views/base/BaseView.h"
#include "views/component/list/ExpansionList.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class TaskInfo;

// A quest tab's list: 740 x 370 rows of 72 px that open one at a time, dragged vertically. Each
// list reply of its kind replaces the rows, all closed, where the list was scrolled (clamped to
// the new rows); a refused reply shows the server's text and is still read; a reply without the
// quest table leaves the list as it was.
class TaskListView : public BaseView {
public:
    static constexpr double LIST_X = 30;
    static constexpr double LIST_WIDTH = 740;
    static constexpr double LIST_HEIGHT = 370;
    static constexpr double ROW_HEIGHT = 72;

    ~TaskListView() override;

    // Asks for the list.
    void callData() override;
    void destroy() override;
    [[nodiscard]] const std::shared_ptr<ExpansionList>& list() const { return list_; }

protected:
    struct Setup {
        std::uint32_t request;
        std::string_view event;
        double listY;
        double openHeight;
        platform::SelectableList::CellFactory cell;
    };

    explicit TaskListView(Setup setup);

    // The reply's quest table as records, or false when it holds no table.
    virtual bool readReply(std::vector<std::shared_ptr<TaskInfo>>& records) = 0;
    // After the rows were replaced.
    virtual void drawExtras() {}

private:
    void onData();

    Setup setup_;
    std::shared_ptr<ExpansionList> list_;
};

}  // namespace kestoria
