#pragma once

#include "views/army/LitIconItemRender.h"

namespace kestoria {

// A seat of the formation screen's hero list: "LV." and the level in bold ("*LV." for a hero
// in training) beside the portrait.
class HeroItemRender : public LitIconItemRender {
public:
    explicit HeroItemRender(std::shared_ptr<platform::Sprite> skin);

    // A record that is no HeroInfo clears.
    void showData() override;
};

}  // namespace kestoria
