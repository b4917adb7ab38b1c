#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseScreenView.h"

#include <cstdint>
#include <string_view>

namespace kestoria {

// The guild window: a tabbed window on the guild tabs, opened on the given one.
class GuildBaseView : public BaseScreenView {
public:
    explicit GuildBaseView(int tab = 0);
    ~GuildBaseView() override;

    // Sets the tabs again, enabled as the features now stand, and selects that tab.
    void freshTab(int tab = 0);
    // The page is one of this window's tabs.
    [[nodiscard]] bool ownsPage(const BaseView* page) const;

    // The name is the player's own; the empty name (before the status message) is nobody's.
    [[nodiscard]] static bool isPlayer(std::string_view name);
};

}  // namespace kestoria
