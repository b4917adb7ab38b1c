#pragma once

#include "platform/controls/ListItem.h"
#include "platform/core/Value.h"
#include "views/maid/info/MaidSetUpDialog.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class ScrollListComponet;
class TextButton;

// The set-up dialog shared by the maid's hero training, building upgrade and research tasks
// (types 0003, 0004, 0005): the candidates of its type, the first chosen, and the amount. Each
// use asks for its type's list afresh and forgets the choice it had; a reply redraws it only
// while it is of the type that asked. Confirm sends the task with the choice (303/9) and takes
// the dialog off the tab; without a choice it says so and sends nothing.
class UpgradeMaidScreen : public MaidSetUpDialog {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoInspireMc";
    static constexpr int AMOUNT_CHARS = 2;

    UpgradeMaidScreen();
    ~UpgradeMaidScreen() override;

    [[nodiscard]] const std::string& taskType() const { return _taskType; }
    void setTaskType(std::string_view type) { _taskType = type; }
    // The title and the amount.
    void drawUI(std::string_view title, std::string_view amount);
    // Empties the list and the choice, then asks for the type's candidates: 303/6 [1], 303/5 or
    // 303/7.
    void callData() override;
    void destroy() override;

    [[nodiscard]] ScrollListComponet* list() const { return _list.get(); }
    [[nodiscard]] const platform::Value& choice() const { return _choice; }

protected:
    void confirm() override;

private:
    void onHeroes();
    void onBuildings();
    void onTechs();
    void onSelect();
    void makeList(bool buildings, std::vector<platform::ListItem> records);
    void dropList();

    std::string _taskType;
    std::shared_ptr<platform::TextField> _amount;
    std::unique_ptr<ScrollListComponet> _list;
    platform::Value _choice;
};

}  // namespace kestoria
