#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform

namespace kestoria {

// One seat of a team-battle side list, for a shared ArmyVO: the name (plain text) in
// `labelTxt`, shrunk or shortened to fit; once either inspiration is 0 or more the box `inprise_mc` shows both and stays
// for the seat's later records; a record marked isInspire plays `effect_mc` once and is
// unmarked. Without a record the seat is hidden.
class ArmySeatRender : public ItemRender {
public:
    explicit ArmySeatRender(std::shared_ptr<platform::Sprite> skin);
    ~ArmySeatRender() override;

    void showData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& effect() const { return effect_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& inspiration() const { return inprise_; }

protected:
    void init() override;

private:
    void effectEnded();

    static constexpr double NAME_SMALLEST = 9;

    std::shared_ptr<platform::MovieClip> effect_;
    std::shared_ptr<platform::Sprite> inprise_;
    std::shared_ptr<platform::TextField> attPowerTxt_;
    std::shared_ptr<platform::TextField> defPowerTxt_;
    // The name's size in the skin, and its room beside the inspiration box and without it.
    double nameSize_ = NAME_SMALLEST;
    double nameBeside_ = 0;
    double nameAlone_ = 0;
};

}  // namespace kestoria
