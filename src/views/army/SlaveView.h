#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace kestoria {

class BelongInfo;
class IconSeat;
class ListComponet;
class TextButton;

// The slave tab of the army window (skin army.slaveMc): the player's slaves in five seats, the
// chosen one's details, and releasing it.
class SlaveView : public BaseView {
public:
    static constexpr std::string_view SKIN = "army.slaveMc";
    static constexpr int SEATS = 5;

    SlaveView();
    ~SlaveView() override;

    // Asks for the slave list (209/7).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<BelongInfo>& currInfo() const { return currInfo_; }
    [[nodiscard]] ListComponet* list() const { return list_.get(); }

private:
    void parseCMD();
    void parseDropBack();
    void onListChange();
    void refreshPanelInfo();

    std::shared_ptr<BelongInfo> currInfo_;
    std::vector<std::shared_ptr<BelongInfo>> records_;
    std::unique_ptr<ListComponet> list_;
    std::unique_ptr<IconSeat> head_;
    std::unique_ptr<TextButton> dropBtn_;
};

}  // namespace kestoria
