#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;

// A drink seat of the feast preparation window: an icon seat `iconSeat` over its `bg`.
class DrinkItemRender : public ItemRender {
public:
    explicit DrinkItemRender(std::shared_ptr<platform::Sprite> skin);
    ~DrinkItemRender() override;

    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<IconSeat> iconSeat_;
};

}  // namespace kestoria
