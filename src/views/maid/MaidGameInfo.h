#pragma once

#include "platform/controls/ListItem.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class IconSeat;
class ListComponet;

// The maid window's info tab: the maid's portrait, her name with her level, and her quick links,
// one row per link of the maid state (five rows at most; a sixth seat never fills). Each maid
// state redraws it; a claimed salary or a rushed harvest asks for the state again; an unlock
// push brings this tab's window back to this tab. It hears all three from construction to
// destroy(), shown or not.
class MaidGameInfo : public BaseView {
public:
    static constexpr std::string_view SKIN = "maid.maidGameInfoMc";
    static constexpr int ROWS = 5;
    static constexpr int SEATS = 6;

    MaidGameInfo();
    ~MaidGameInfo() override;

    // Asks for the maid state (303/1).
    void callData() override;
    void destroy() override;

    [[nodiscard]] ListComponet* linkList() const { return _list.get(); }
    [[nodiscard]] IconSeat* portrait() const { return _icon.get(); }

    // The name line and portrait of the maid state, shared with the task tab.
    static void drawMaid(const BaseView& view, IconSeat* portrait);
    // The maid proxy's records as list items, read back as `T` (the lists never change them).
    template <class T>
    [[nodiscard]] static std::vector<platform::ListItem> itemsOf(const std::vector<std::shared_ptr<const T>>& records) {
        std::vector<platform::ListItem> items;
        for (const auto& record : records) items.emplace_back(std::const_pointer_cast<T>(record));
        return items;
    }

private:
    void onState();
    void onFeatures();

    std::unique_ptr<IconSeat> _icon;
    std::unique_ptr<ListComponet> _list;
};

}  // namespace kestoria
