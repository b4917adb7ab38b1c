#pragma once

#include "views/maid/info/MaidSetUpDialog.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class ScrollListComponet;
class TextButton;

// The set-up dialog of the maid's enhancing task (type 0006): the equipment she may enhance
// (303/12), the first chosen, and two amounts of up to two digits starting at "0". Confirm with
// a choice sends the task (303/9) and takes the dialog off the tab; without one it does nothing.
class AutoEquipEnhanceView : public MaidSetUpDialog {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoEnhanceMc";
    static constexpr int AMOUNT_CHARS = 2;

    AutoEquipEnhanceView();
    ~AutoEquipEnhanceView() override;

    // Asks for the equipment list (303/12).
    void sendCMD();
    void destroy() override;

    [[nodiscard]] ScrollListComponet* list() const { return _list.get(); }
    [[nodiscard]] const std::string& choice() const { return _choice; }

protected:
    void confirm() override;

private:
    void onEquipment();
    void onSelect();

    std::shared_ptr<platform::TextField> _gold;
    std::shared_ptr<platform::TextField> _mp;
    std::unique_ptr<ScrollListComponet> _list;
    std::string _choice;
};

}  // namespace kestoria
