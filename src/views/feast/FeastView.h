#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class FeastCreatView;
class IconSeat;
class RadioButton;
class ScrollListComponet;
class TextButton;

// The feast list: fixed entries (five at the start, two for all feasts, three for the player's
// own), the create button that opens the create panel over it (disabled while the panel is
// open) and no server data. When the panel asks for a feast (EVENT_FEASTVIEW_DESTORY) the list
// destroys itself and asks for the preparation window (EVENT_NEW_PREPARE_FEAST_VIEW). destroy()
// may run again and from inside its own handlers.
class FeastView : public BaseView {
public:
    static constexpr std::string_view SKIN = "feast.FeastScreen";
    static constexpr std::string_view ROW_SKIN = "feast.FeastTeamRenderer";
    static constexpr std::string_view RADIO_GROUP = "checkFeastBtn";
    static constexpr int START_ENTRIES = 5;
    static constexpr int ALL_ENTRIES = 2;
    static constexpr int MINE_ENTRIES = 3;

    FeastView();
    ~FeastView() override;

    void destroy() override;

    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }
    [[nodiscard]] TextButton* creatBtn() const { return creatBtn_.get(); }
    [[nodiscard]] const std::shared_ptr<FeastCreatView>& createPanel() const { return creat_; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void showEntries(int count);
    void onButtonChange();
    void onFeastChosen();

    std::unique_ptr<TextButton> creatBtn_;
    std::unique_ptr<RadioButton> allfeastBtn_;
    std::unique_ptr<RadioButton> myfeastBtn_;
    std::unique_ptr<IconSeat> listIcon_;
    std::unique_ptr<ScrollListComponet> list_;
    std::shared_ptr<FeastCreatView> creat_;
    bool destroyed_ = false;
};

}  // namespace kestoria
