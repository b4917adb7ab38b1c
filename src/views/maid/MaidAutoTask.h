#pragma once

#include "views/base/BaseView.h"
#include "views/component/list/ExpansionList.h"

#include <memory>
#include <string_view>

namespace platform {
class DataProvider;
}

namespace kestoria {

class IconSeat;
class MaidTaskVO;

// The maid window's task tab: the maid's portrait and name line, and her tasks in an expanding
// list whose rows open to give the add slot's type grid its room, the add slot last while the
// server allows another task. Every maid state rebuilds the list; a created task shows as a
// pending row before the add slot until the state asked for ten seconds later replaces it; the
// add slot, opened, comes up into view with its grid. The set-up dialogs of the task types are
// shown on this tab.
class MaidAutoTask : public BaseView {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoTaskMc";
    static constexpr double LIST_X = 275;
    static constexpr double LIST_Y = 58;
    static constexpr double LIST_WIDTH = 550;
    static constexpr double LIST_HEIGHT = 410;
    static constexpr double ROW_HEIGHT = 72;
    static constexpr double OPEN_HEIGHT = 362;
    static constexpr double CHILD_Y = 20;
    static constexpr int FOLLOW_UP_MS = 10000;

    MaidAutoTask();
    ~MaidAutoTask() override;

    // Asks for the maid state (303/1).
    void callData() override;
    void destroy() override;

    // The task being set up: the type grid gives it its type.
    [[nodiscard]] const std::shared_ptr<MaidTaskVO>& maidTaskVO() const { return _pending; }
    // Centres the view across the tab (shifted by offsetX), 20 px from its top, and adds it
    // unless it is there already; nothing for none.
    void addChildView(const std::shared_ptr<platform::DisplayObject>& view, double offsetX = 0);

    [[nodiscard]] const std::shared_ptr<ExpansionList>& list() const { return _list; }
    [[nodiscard]] IconSeat* portrait() const { return _icon.get(); }

private:
    void onState();
    void onCreated();
    // An opened add slot is scrolled up as far as the list allows, so its grid shows.
    void onOpened();

    std::unique_ptr<IconSeat> _icon;
    std::shared_ptr<ExpansionList> _list;
    std::shared_ptr<platform::DataProvider> _provider;
    std::shared_ptr<MaidTaskVO> _pending;
};

}  // namespace kestoria
