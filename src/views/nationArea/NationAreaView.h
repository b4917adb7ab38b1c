#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconButton;
class TextButton;

// The faction choice of a new player: three faction buttons, the chosen one's description, and
// OK, which migrates the player to the chosen faction's capital (202/12). The first faction is
// chosen when it opens. Once a migration succeeds it closes every window, goes, and opens the
// player's home region.
class NationAreaView : public BaseView {
public:
    static constexpr std::string_view SKIN = "UIBase.NationScreenMc";

    // A faction: its button, the capital sent on OK and its description.
    struct Choice {
        std::string_view button;
        std::string_view capital;
        std::string_view info;
        std::string_view label;
    };
    static constexpr std::array<Choice, 3> CHOICES{{{"ylBtn", "2003,0003", "2012,21001", "2012,23051"},
                                                    {"szBtn", "2003,0004", "2012,21002", "2012,23052"},
                                                    {"gmBtn", "2003,0005", "2012,21003", "2012,23053"}}};

    NationAreaView();
    ~NationAreaView() override;

    // The capital of the faction chosen now.
    [[nodiscard]] const std::string& capital() const { return capital_; }
    [[nodiscard]] TextButton* factionButton(std::size_t choice) const { return factions_[choice].get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void choose(std::size_t choice);
    void onMigrated();

    std::string capital_;
    std::array<std::unique_ptr<TextButton>, 3> factions_;
    std::unique_ptr<TextButton> okBtn_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
