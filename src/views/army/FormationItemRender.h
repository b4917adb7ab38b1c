#pragma once

#include "views/component/list/ItemRender.h"

namespace kestoria {

// A seat of the formation list: the formation's name; its bg shows frame 2 while selected.
class FormationItemRender : public ItemRender {
public:
    explicit FormationItemRender(std::shared_ptr<platform::Sprite> skin);

    // A record that is no Formation clears.
    void showData() override;
};

}  // namespace kestoria
