#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;
class TextButton;

// One seat of the fold-out menu's bars: the entry's label in `labelTxt` and its icon, a button
// on a new instance of the entry's icon class, fitted into `iconSeat`. A locked entry's icon and
// seat are disabled (greyed). An entry is a row {protocol: feature id, iconClass, enabled}.
class ItemMenuRender : public ItemRender {
public:
    explicit ItemMenuRender(std::shared_ptr<platform::Sprite> skin);
    ~ItemMenuRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

protected:
    void init() override;

private:
    void dropIcon();

    std::unique_ptr<IconSeat> iconSeat_;
    std::unique_ptr<TextButton> icon_;
};

}  // namespace kestoria
