#pragma once

#include "platform/core/Value.h"

namespace kestoria {

// The tab lists of the tabbed windows. A list is an array of rows {label, classRef, protocol}:
// the tab's text, the registered class name of its page (made with no arguments) and the id of
// the feature that unlocks it. Each list is made on first use, after the language table has
// loaded, and is then one shared array: InitData marks its rows in place, so every window made
// from it reads the unlocked features of the moment it was made.
class ViewSubDataProtocol final {
public:
    ViewSubDataProtocol() = delete;

    [[nodiscard]] static platform::Value Task_Sub_View_Data();
    [[nodiscard]] static platform::Value Govern_Sub_View_Data();
    [[nodiscard]] static platform::Value Store_Sub_View_Data();
    [[nodiscard]] static platform::Value Hero_Sub_View_Data();
    [[nodiscard]] static platform::Value Army_Sub_View_Data();
    [[nodiscard]] static platform::Value Guild_Sub_View_Data();
    [[nodiscard]] static platform::Value Maid_Sub_view_Data();
    [[nodiscard]] static platform::Value Worship_Sub_view_Data();
    [[nodiscard]] static platform::Value Enchant_View_Data();
    [[nodiscard]] static platform::Value Systerm_Sub_View_Data();
    [[nodiscard]] static platform::Value TopUp_Sub_View_Data();

    // Sets every row's "enabled": whether the server's last list of unlocked features holds the
    // row's "protocol" (false for a row without one). Returns the same list; null stays null.
    static platform::Value InitData(platform::Value list);
};

}  // namespace kestoria
