#pragma once

#include "views/maid/info/HoverBgRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;

// A hero, technology or piece of equipment that a maid task may work on, in the set-up dialogs'
// lists: a hero shows its name, its level as sent and its portrait; a technology its name and
// picture; equipment its picture, its name in its rarity's colour and "Lv." with its enhance
// level. Selected, `bg` shows frame 2.
class AutoHeroAndTechItemRender : public HoverBgRender {
public:
    static constexpr std::string_view SKIN = "maid.maidAutoHeroAndTechMc";

    explicit AutoHeroAndTechItemRender(std::shared_ptr<platform::Sprite> skin);
    ~AutoHeroAndTechItemRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

protected:
    void init() override;

private:
    void show(std::string_view name, std::string_view level, std::shared_ptr<platform::DisplayObject> picture);

    std::unique_ptr<IconSeat> _icon;
    std::shared_ptr<platform::TextField> _level;
};

}  // namespace kestoria
