#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class ExpansionList;
class SmeltingGroupCreatePannel;
class SmeltingTermInfoPannel;
class SmeltingView;

// The team smelting panel, on a clip its maker gives: the list of smelting teams, the panel that
// creates a team for the ore picked on the smelting tab (child create_mc) and the panel of the
// player's own team (child term_info_mc, hidden at first), shown in its place once a team is
// created.
class SmeltingGroupPannel : public BaseComponet {
public:
    static constexpr double LIST_X = 25;
    static constexpr double LIST_Y = 205;
    static constexpr double LIST_WIDTH = 430;
    static constexpr double LIST_HEIGHT = 260;

    explicit SmeltingGroupPannel(std::shared_ptr<platform::Sprite> clip);
    ~SmeltingGroupPannel() override;

    // Asks for the teams and shows the create panel.
    void showData();
    void showView(bool create = false, bool member = false);

    [[nodiscard]] SmeltingGroupCreatePannel* createPannel() const { return _create.get(); }
    [[nodiscard]] SmeltingTermInfoPannel* memberPannel() const { return _member.get(); }
    [[nodiscard]] const std::shared_ptr<ExpansionList>& teamList() const { return _list; }

    // The smelting tab while the level-three view is a governing window showing it, else null.
    [[nodiscard]] static SmeltingView* smeltingTab();

    void destroy() override;

private:
    void onTeams();
    void onCreated();

    std::unique_ptr<SmeltingGroupCreatePannel> _create;
    std::unique_ptr<SmeltingTermInfoPannel> _member;
    std::shared_ptr<ExpansionList> _list;
};

}  // namespace kestoria
