#pragma once

#include "models/train/CultivateMode.h"
#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class SmallIconSeat;
class CultivateMode;

// A power-up mode seat: the mode's name less its first "Mode", its price and the cost icon.
// Cleared it empties but stays shown; seats start hidden. Selected shows bgMc's frame 2.
class PowerUpSetItemRender : public ItemRender {
public:
    explicit PowerUpSetItemRender(std::shared_ptr<platform::Sprite> skin);
    ~PowerUpSetItemRender() override;

    void showData() override;
    void clear() override;
    [[nodiscard]] std::shared_ptr<CultivateMode> mode() const { return _data.record<CultivateMode>(); }
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<SmallIconSeat> icon_;
};

}  // namespace kestoria
