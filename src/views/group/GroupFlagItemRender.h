#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string>

namespace kestoria {

// An emblem seat of the founding dialog, on a placed clip: the emblem of its id on the first
// flag ground; selected shows bgMc's frame 2. Empty data clears and hides the seat.
class GroupFlagItemRender : public ItemRender {
public:
    static constexpr std::string_view FLAG_GROUND = "flag_8003_0001";

    explicit GroupFlagItemRender(std::shared_ptr<platform::Sprite> skin);
    ~GroupFlagItemRender() override;

    void showData() override;
    void clear() override;
    // The emblem id of the seat, empty without one.
    [[nodiscard]] std::string emblemId() const;

protected:
    void init() override;
};

}  // namespace kestoria
