#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;

// A seat of the formation screen's hero list: "LV." and the level in bold ("*LV." for a hero
// in training) over the portrait in iconSeat. Its bg shows frame 2 under the pointer and while
// selected; a selected seat keeps that look whatever the pointer does.
class HeroItemRender : public ItemRender {
public:
    explicit HeroItemRender(std::shared_ptr<platform::Sprite> skin);
    ~HeroItemRender() override;

    // A record that is no HeroInfo clears.
    void showData() override;
    void clear() override;
    void setSelected(bool on) override;
    void destroy() override;

protected:
    void mouseHandler(platform::MouseEvent& event) override;

private:
    std::unique_ptr<IconSeat> iconSeat_;
};

}  // namespace kestoria
