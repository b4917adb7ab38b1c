#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <map>
#include <memory>

namespace kestoria {

class ExTabBar;
class IconButton;

// A tabbed window: the tab column on its right, one page per tab made by the class registry
// from the row's page class the first time its tab is shown, kept for the window's life, and
// asked for its data (callData) every time its tab is shown. A tab whose page class is not
// registered shows no page. The close button only takes the window off the screen: whoever
// holds it destroys it.
class BaseScreenView : public BaseView {
public:
    static constexpr double TAB_X = 802;
    static constexpr double TAB_Y = 60;
    static constexpr double TAB_WIDTH = 160;
    static constexpr double TAB_HEIGHT = 65;
    static constexpr double TAB_GAP = 15;
    // The label's margin on either side of a tab, narrow enough that the longest one-word tab
    // label ("Equipment") fits on one line in the tab format.
    static constexpr double TAB_TEXT_PADDING = 1;

    BaseScreenView();

    void destroy() override;
    // The tab column; a window selects a tab by setting its selected index.
    [[nodiscard]] const std::shared_ptr<ExTabBar>& tabBar() const { return _tabBar; }
    // Marks the rows by the unlocked features and makes them the tabs; none changes nothing.
    void setDatas(const platform::Value& list);
    // The rows made the tabs, then the tab selected: how a window opens on a given tab.
    void openTabs(const platform::Value& list, int tab);
    // Shows the tab's page, made on first use; an index outside the tabs changes nothing. A
    // disabled tab can be shown from here.
    virtual void setViewByIndex(int index);
    [[nodiscard]] const std::shared_ptr<BaseView>& currentView() const { return _currentView; }

protected:
    void init();

    std::shared_ptr<BaseView> _currentView;
    std::shared_ptr<ExTabBar> _tabBar;
    std::unique_ptr<IconButton> _clostBtn;
    std::map<int, std::shared_ptr<BaseView>> _subViews;

private:
    void onTabChange();
    void onCloseTap();

    platform::Value tabs_;
};

}  // namespace kestoria
