#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class ApplyPlayerInfo;
class CollectionProxy;
class ItemClickEvent;
class StoreListView;
class TextButton;

// The applicants tab, on the members' skin: the players who applied to the guild, the tapped
// one's details, refuse, and accept as far as the server lets the player.
class ApplyGroupView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupMemberMc";
    static constexpr double CELL_WIDTH = 210;
    static constexpr double CELL_HEIGHT = 80;
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 2;
    static constexpr double GRID_Y = 15;
    static constexpr double STRIP_Y = 470;
    static constexpr double STRIP_X = 97;

    ApplyGroupView();
    ~ApplyGroupView() override;

    // Asks for the applicants (301/8).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::vector<std::shared_ptr<ApplyPlayerInfo>>& applicants() const { return _applicants; }
    [[nodiscard]] const std::shared_ptr<ApplyPlayerInfo>& currentApplicant() const { return _current; }
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return _grid; }
    [[nodiscard]] TextButton* refuseBtn() const { return _refuseBtn.get(); }
    [[nodiscard]] TextButton* acceptBtn() const { return _acceptBtn.get(); }

protected:
    // Refuses or accepts the chosen application.
    void answer(std::uint32_t operation) const;

private:
    struct BusListener {
        std::string_view event;
        void (ApplyGroupView::*handler)();
    };
    static const std::array<BusListener, 3> BUS_LISTENERS;

    void onApplicants();
    template <platform::Value CollectionProxy::*Reply>
    void onAnswered();
    void onItemClick(ItemClickEvent& event);
    void drawBlank();
    void drawApplicant(const ApplyPlayerInfo& applicant);

    int SELECTEDINDEX = 0;
    bool _mayAccept = false;
    std::vector<std::shared_ptr<ApplyPlayerInfo>> _applicants;
    std::shared_ptr<ApplyPlayerInfo> _current;
    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<TextButton> _refuseBtn;
    std::unique_ptr<TextButton> _acceptBtn;
};

}  // namespace kestoria
