#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class ExpansionList;
class TextButton;

// The smelting tab's partner window: the members the server offers as smelting partners (305/22,
// asked for when the window is built) and OK to put the selected one into the slot `index`. It
// refuses no selection and a member who already fills the other slot; otherwise it leaves the
// display, as its close button makes it do, which is what the smelting tab reacts to. The list
// keeps its selection between openings; each member list replaces its rows.
class TeamListScreenView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.SmeltSelecteMemberScreen";
    static constexpr double LIST_X = 10;
    static constexpr double LIST_Y = 80;
    static constexpr double LIST_WIDTH = 340;
    static constexpr double LIST_HEIGHT = 290;
    static constexpr double ROW_HEIGHT = 40;

    TeamListScreenView();
    ~TeamListScreenView() override;

    // The slot OK fills: 0 or 1.
    int index = 0;
    // The two partner slots: a member row each, or nothing (null or the empty text).
    platform::Value currSelecteData = platform::Value::array({platform::Value(), platform::Value()});

    // Whether a slot holds a member row.
    [[nodiscard]] static bool isFilled(const platform::Value& slot) { return slot.isArray(); }

    [[nodiscard]] const std::shared_ptr<ExpansionList>& list() const { return _list; }
    [[nodiscard]] TextButton* okButton() const { return _okBtn.get(); }
    [[nodiscard]] TextButton* closeButton() const { return _closeBtn.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onMembers();
    void choose();

    std::shared_ptr<ExpansionList> _list;
    std::unique_ptr<TextButton> _okBtn;
    std::unique_ptr<TextButton> _closeBtn;
};

}  // namespace kestoria
