#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;
struct BusinessManInfo;

// A consortium seat: the merchant's picture (brightened when hired, darkened when not) and its
// badge. Without a merchant it is hidden; the pointer does not change its look.
class BusinessManItemReder : public ItemRender {
public:
    explicit BusinessManItemReder(std::shared_ptr<platform::Sprite> skin);
    ~BusinessManItemReder() override;

    void showData() override;
    void clear() override;
    void setCurrStatus(int status) override;
    void destroy() override;

    [[nodiscard]] std::shared_ptr<BusinessManInfo> info() const;
    [[nodiscard]] IconSeat* picture() const { return _iconMc.get(); }
    [[nodiscard]] IconSeat* badge() const { return _smallIcon.get(); }

private:
    std::unique_ptr<IconSeat> _iconMc;
    std::unique_ptr<IconSeat> _smallIcon;
};

}  // namespace kestoria
