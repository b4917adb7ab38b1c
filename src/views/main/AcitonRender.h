#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;

// One activity shortcut: the icon fitted into `icon_seat`, the kind's title in `txt_label` and
// the server's label, as markup, in `txt_name`. A record is a row {title, iconName, label}; none
// hides the seat.
class AcitonRender : public ItemRender {
public:
    explicit AcitonRender(std::shared_ptr<platform::Sprite> skin);
    ~AcitonRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<IconSeat> iconSeat_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::TextField> name_;
};

}  // namespace kestoria
