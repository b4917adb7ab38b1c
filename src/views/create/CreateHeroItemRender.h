#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;

// One portrait seat of the quick-start panel. Its record is a portrait id ("4012,0001"), shown
// as the asset "create.hero_" + the id with its comma made "_", fitted into the skin's iconSeat,
// centred across and standing on the holder's bottom. The frame bg shows only while the seat
// is selected. Without a record the seat is hidden and its holder emptied.
class CreateHeroItemRender : public ItemRender {
public:
    static constexpr std::string_view PORTRAIT_PREFIX = "create.hero_";

    explicit CreateHeroItemRender(std::shared_ptr<platform::Sprite> skin);
    ~CreateHeroItemRender() override;

    void showData() override;
    void clear() override;
    void setSelected(bool on) override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<IconSeat> iconSeat_;
};

}  // namespace kestoria
