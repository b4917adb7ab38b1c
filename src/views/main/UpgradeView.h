#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class IconGroup;
class TextButton;

// The pop-up of a city building, one per city and refilled for each building: a row of buttons,
// one per feature of the building that the server has unlocked, and the building's description
// in "info_txt". A button tapped takes the pop-up off the screen and opens its window; the
// pointer on a button shows its hint, leaving it brings the description back. "Mobilize" opens
// no window: it collects the free soldiers (205/4), and only once their cooldown is over.
// "closeBtn" takes it off the screen; the next building tap shows it again.
class UpgradeView : public BaseView {
public:
    static constexpr std::string_view SKIN_CLASS = "itemScreen.BuildUpgradeMC";

    UpgradeView();
    ~UpgradeView() override;

    // Fills the pop-up for a building row [id, code, level] and asks for its upgrade data
    // (203/2 [id]); the barracks "B13" also asks for the free-soldier state (205/8 []).
    void updata(const platform::Value& row);
    // The row shown, null before the first fill.
    [[nodiscard]] const platform::Value& row() const { return row_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onOver(platform::MouseEvent& event);
    void onOut(platform::MouseEvent& event);
    // The row's button tapped or pointed at, or null.
    [[nodiscard]] const TextButton* buttonAt(const platform::MouseEvent& event) const;
    void showDescription();
    void mobilize();

    std::unique_ptr<IconGroup> group_;
    std::unique_ptr<IconButton> closeBtn_;
    platform::Value row_;
    bool listening_ = false;
};

}  // namespace kestoria
