#pragma once

#include "views/maid/info/MaidSetUpDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class RadioButton;
class TextButton;

// The set-up dialog of the maid's dispatch task (type 0007): the dispatch kind (two radio
// buttons, none at first), which rarities of the finds to keep (three check boxes) and the gold
// to spend, never above the player's coins. Confirm with a kind sends the task (303/9) and takes
// the dialog off the tab; without a kind it stays and sends nothing.
class AutoDispatchView : public MaidSetUpDialog {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoDispatchMc";
    static constexpr std::string_view GROUP = "DispatchMaidSreen";
    static constexpr int KINDS = 2;
    static constexpr int BOXES = 3;

    AutoDispatchView();
    ~AutoDispatchView() override;

    void destroy() override;

    [[nodiscard]] RadioButton* kindBtn(int kind) const { return _kinds.at(static_cast<std::size_t>(kind - 1)).get(); }
    [[nodiscard]] RadioButton* box(int n) const { return _boxes.at(static_cast<std::size_t>(n - 1)).get(); }
    [[nodiscard]] std::int32_t kind() const { return _kind; }

protected:
    void confirm() override;
    void onOtherClick(const platform::DisplayObject* target) override;

private:
    void onGoldTyped();
    [[nodiscard]] bool ticked(int n) const;

    std::array<std::unique_ptr<RadioButton>, KINDS> _kinds;
    std::array<std::unique_ptr<RadioButton>, BOXES> _boxes;
    std::shared_ptr<platform::TextField> _gold;
    std::int32_t _kind = 0;
};

}  // namespace kestoria
