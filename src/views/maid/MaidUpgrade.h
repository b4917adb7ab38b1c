#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kestoria {

class ListComponet;

// The maid window's upgrade tab: below the top level the server's offer of up to four
// candidates, the upgrade's description and the title naming the next level; pressing a
// candidate asks to spend the price and then upgrades. Its level counter comes from the maid
// state when the tab is built (or, built before any state, from the state when the first offer
// arrives) and then moves only with successful upgrades.
class MaidUpgrade : public BaseView {
public:
    static constexpr std::string_view SKIN = "maid.maidUpgradeMc";
    static constexpr int CELLS = 4;
    static constexpr std::int32_t TOP_LEVEL = 4;

    MaidUpgrade();
    ~MaidUpgrade() override;

    // Asks for the offer (303/2) below the top level.
    void callData() override;
    void destroy() override;

    [[nodiscard]] ListComponet* cells() const { return _list.get(); }
    [[nodiscard]] std::optional<std::int32_t> level() const { return _level; }

private:
    void onOffer();
    void onUpgraded();
    void onPick();
    [[nodiscard]] bool atTop() const { return _level && *_level >= TOP_LEVEL; }

    std::unique_ptr<ListComponet> _list;
    std::optional<std::int32_t> _level;
};

}  // namespace kestoria
