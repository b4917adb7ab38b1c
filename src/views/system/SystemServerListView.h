#pragma once

#include "models/ServerInfo.h"
#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace kestoria {

class IconButton;
class ScrollListComponet;
class TextButton;

// The server chooser: every server of the list in a dragged list, two across, the first record
// top left. A tap on a seat with a record makes that record the choice. Closing takes the
// chooser off the screen and calls back its owner with `state`:
//   OK, no choice        -> close, callBack(state)
//   OK, type -1          -> tip 2012,24025, stays
//   OK, any other        -> callBack(state), close
//   back or close        -> choice cleared, state 1, close, callBack(1)
class SystemServerListView : public BaseView {
public:
    static constexpr std::string_view SKIN = "system.SystemSeverListMC";
    static constexpr std::string_view SEAT_SKIN = "login.serverListItemskin";
    static constexpr int ACROSS = 2;
    static constexpr std::int32_t CLOSED_TYPE = -1;

    SystemServerListView();
    ~SystemServerListView() override;

    std::function<void(int)> callBack;
    int state = 0;
    [[nodiscard]] const std::optional<ServerInfo>& currSelecteData() const { return currSelecteData_; }

    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void fillList();
    void onSeatChange();
    void confirm();
    void cancel();
    void close(int withState);

    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> backBtn_;
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<ScrollListComponet> list_;
    std::optional<ServerInfo> currSelecteData_;
};

}  // namespace kestoria
