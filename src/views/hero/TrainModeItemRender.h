#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class SmallIconSeat;
class TrainExpMode;

// A seat of the experience-mode pop-up: the mode's name with its rate, its price and the cost
// icon (neither for a free mode); hidden without a mode. Selected shows bgMc's frame 2.
class TrainModeItemRender : public ItemRender {
public:
    explicit TrainModeItemRender(std::shared_ptr<platform::Sprite> skin);
    ~TrainModeItemRender() override;

    void showData() override;
    void clear() override;
    [[nodiscard]] std::shared_ptr<TrainExpMode> mode() const { return _data.record<TrainExpMode>(); }
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<SmallIconSeat> icon_;
};

}  // namespace kestoria
