#pragma once

#include "views/base/BaseView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class IconSeat;
class ScrollListComponet;
class TextButton;

// The blacklist window: the blocked names, two a row in a dragged list, and the unblock button,
// disabled until a cell is pressed. Unblock with a picked name disables it, empties the rows and
// hands the name to callBack; back and close disable it, drop the pick and close the window.
class BlacklistView : public BaseView {
public:
    static constexpr std::string_view SKIN = "chat.BlacklistMc";
    static constexpr std::string_view CELL_SKIN = "BlacklistItemSkin";
    static constexpr int CELLS_A_ROW = 2;

    explicit BlacklistView(const std::vector<std::string>& names);
    ~BlacklistView() override;

    // New rows from the names, none picked.
    void showData(const std::vector<std::string>& names);
    [[nodiscard]] const std::string& picked() const { return picked_; }
    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }
    [[nodiscard]] TextButton* okBtn() const { return okBtn_.get(); }

    std::function<void(const std::string&)> callBack;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onCellPressed();
    void leave();

    std::unique_ptr<IconSeat> listCon_;
    std::unique_ptr<ScrollListComponet> list_;
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<TextButton> backBtn_;
    std::unique_ptr<TextButton> closeBtn_;
    std::string picked_;
};

}  // namespace kestoria
