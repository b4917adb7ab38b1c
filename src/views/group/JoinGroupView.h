#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
class TextField;
}  // namespace platform

namespace kestoria {

class CreateGroupView;
class CropsInfo;
class ItemClickEvent;
class LeaveMessagePanel;
class SearchGroupView;
class StoreListView;
class TextButton;

// The guild list tab: the guilds of the last 301/1 reply in a 4 x 4 grid, the tapped guild's
// details, and the found/quit and apply/withdraw buttons whose modes follow the player's own
// guild and pending application. The selection after a reply only highlights its cell.
class JoinGroupView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupJoinGroupMc";
    static constexpr double CELL_SIZE = 100;
    static constexpr int ROWS = 4;
    static constexpr int COLUMNS = 4;

    enum class CreateMode { Found, Quit };
    enum class ApplyMode { Apply, Withdraw };

    JoinGroupView();
    ~JoinGroupView() override;

    // Asks for the guild list (301/1).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::vector<std::shared_ptr<CropsInfo>>& guilds() const { return _guilds; }
    [[nodiscard]] const std::shared_ptr<CropsInfo>& currentGuild() const { return _currentGuild; }
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return _grid; }
    [[nodiscard]] TextButton* createBtn() const { return _createBtn.get(); }
    [[nodiscard]] TextButton* applyBtn() const { return _applyBtn.get(); }
    [[nodiscard]] TextButton* searchBtn() const { return _searchBtn.get(); }
    [[nodiscard]] CreateMode createMode() const { return _createMode; }
    [[nodiscard]] ApplyMode applyMode() const { return _applyMode; }
    [[nodiscard]] int selectedIndex() const { return SELECTEDINDEX; }
    [[nodiscard]] const std::shared_ptr<SearchGroupView>& searchDialog() const { return _searchDialog; }
    [[nodiscard]] const std::shared_ptr<CreateGroupView>& createDialog() const { return _createDialog; }
    // The grid page of guild `index` of `count`: the grid fills each of its rows across all
    // columns, four columns a page. Page 1 for an empty list.
    [[nodiscard]] static int searchPage(int index, int count);

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (JoinGroupView::*handler)();
    };
    static const std::array<BusListener, 5> BUS_LISTENERS;

    void onCropsDatas();
    void onApplied();
    void onExited();
    void onWithdrawn();
    void onFeaturesChanged();
    void onItemClick(ItemClickEvent& event);
    void drawBlank();
    void drawGuild(const CropsInfo& guild);
    void setCreateMode(CreateMode mode);
    void setApplyMode(ApplyMode mode);
    void showWordsDialog();
    void sendApplication();
    void showSearchDialog();
    void showCreateDialog();
    void onSearched();

    int SELECTEDINDEX = 0;
    bool _hasGuild = false;
    bool _applied = false;
    CreateMode _createMode = CreateMode::Found;
    ApplyMode _applyMode = ApplyMode::Apply;
    std::vector<std::shared_ptr<CropsInfo>> _guilds;
    std::shared_ptr<CropsInfo> _currentGuild;
    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<TextButton> _createBtn;
    std::unique_ptr<TextButton> _applyBtn;
    std::unique_ptr<TextButton> _searchBtn;
    std::shared_ptr<platform::Sprite> _flagIcon;
    std::shared_ptr<platform::Sprite> _bgIcon;
    std::shared_ptr<LeaveMessagePanel> _wordsDialog;
    std::shared_ptr<SearchGroupView> _searchDialog;
    std::shared_ptr<CreateGroupView> _createDialog;
};

}  // namespace kestoria
