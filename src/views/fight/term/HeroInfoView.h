#pragma once

#include "views/component/IconSeat.h"

#include <memory>
#include <string_view>

namespace platform {
class Sprite;
class TextField;
}  // namespace platform

namespace kestoria::term {

// The speech box of a team-battle army: the army's name and what it says in `labelTxt`, its
// hero's face fitted in `icon_seat`.
class HeroInfoView {
public:
    static constexpr std::string_view SKIN_CLASS = "fightTerm.AremyInfoMC";

    HeroInfoView();

    // The name is shown as typed (markup in it is escaped); the text is markup of our own.
    void show(std::string_view name, std::string_view faceId, std::string_view text);
    void destroy();

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skin() const { return skin_; }

private:
    std::shared_ptr<platform::Sprite> skin_;
    std::shared_ptr<platform::TextField> label_;
    std::unique_ptr<IconSeat> face_;
};

}  // namespace kestoria::term
