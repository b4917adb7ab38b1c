/*
 * Declares a tab built around one chosen technology. Replies arrive through the handlers in
 * BUS_LISTENERS, taps through onItemClick, onClick and the contribute button's own handler. A tap
 * on a cell sets the current technology and today's figures, and both sending actions then work
 * from that state.
 */
#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace kestoria {

class GroupTechContributeView;
class ItemClickEvent;
class StoreListView;
class TechInfo;
class TextButton;

// The technologies tab: the guild's technologies in the item grid, the tapped one's details,
// contributing a share of today's remainder and making it the default technology.
class GroupTechView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupTechMc";

    GroupTechView();
    // Defined in the source file, where the type held by the unique_ptr members is complete.
    ~GroupTechView() override;

    // Asks for the technologies (301/6).
    void callData() override;
    void destroy() override;

    // Null until the first tap on a technology and again after destroy.
    [[nodiscard]] const std::shared_ptr<TechInfo>& currentTech() const { return _currentTech; }
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return _grid; }
    [[nodiscard]] TextButton* contributeBtn() const { return _contributeBtn.get(); }
    [[nodiscard]] TextButton* setDefaultBtn() const { return _setDefaultBtn.get(); }
    // Null until the dialog is first asked for; the same one is then reused until destroy.
    [[nodiscard]] const std::shared_ptr<GroupTechContributeView>& contributeView() const { return _contributeView; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (GroupTechView::*handler)();
    };
    static const std::array<BusListener, 3> BUS_LISTENERS;

    void onTechs();
    void onContributed();
    void onDefaultSet();
    void onItemClick(ItemClickEvent& event);
    void drawTech(const TechInfo& tech);
    void showContribute();
    void contribute();

    // Position last tapped, kept across replies so that the highlight can be restored.
    int SELECTEDINDEX = 0;
    std::int32_t _donated = 0;
    std::int32_t _cap = 0;
    std::shared_ptr<TechInfo> _currentTech;
    std::shared_ptr<StoreListView> _grid;
    std::unique_ptr<TextButton> _contributeBtn;
    std::unique_ptr<TextButton> _setDefaultBtn;
    std::shared_ptr<platform::Sprite> _techIcon;
    std::shared_ptr<GroupTechContributeView> _contributeView;
};

}  // namespace kestoria
