#pragma once

#include "views/component/BaseButton.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// A choice box: its `icon_mc` shows frame 2 when selected, 1 when not; the skin itself stays on
// frame 1. A press selects: in a group it deselects the rest of the group first (pressing the
// selected one keeps it on), without a group (the empty name) it flips, as a check box. Groups
// are class-wide, by name, so two screens using one name share a group; a button stays in its
// group until it is destroyed. Selection raises nothing: click handlers read select().
class RadioButton : public BaseButton {
public:
    RadioButton(std::shared_ptr<platform::Sprite> skin, std::string_view label = "", std::string group = "");
    ~RadioButton() override;

    [[nodiscard]] bool select() const;
    // Changes this button only.
    void setSelect(bool on);
    // The label as markup; then the whole skin, label included, takes the pointer.
    void setLabel(std::string_view text);
    // An empty label whose field is `width` wide and wraps its later texts; the area it takes
    // answers taps from the start.
    void setWrappedLabel(double width);
    // The skin's `label_txt`, or a field made right of the box on first use.
    [[nodiscard]] const std::shared_ptr<platform::TextField>& textField();
    [[nodiscard]] const std::string& groupName() const { return group_; }

    void setCurrStatus(int status) override;
    void destroy() override;

    // The live buttons of a group in order of creation, or null for a group with none.
    [[nodiscard]] static const std::vector<RadioButton*>* group(std::string_view name);

private:
    using Registry = std::map<std::string, std::vector<RadioButton*>, std::less<>>;
    static Registry& groups();
    void leaveGroup();

    std::string group_;
    bool inGroup_ = false;
    std::shared_ptr<platform::MovieClip> icon_;
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace kestoria
