#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconButton;
class IconGroup;
class IconSeat;
class TextButton;

// The base of the region cards: the maker's skin over the translucent backdrop, with its row of
// action buttons (`icon_group_mc`), its picture (`icon_mc`) and its close button.
class ItemSceen : public BaseView {
public:
    explicit ItemSceen(std::string_view skin);
    ~ItemSceen() override;

    // Fills the card with a row; each card draws its own.
    virtual void show(const platform::Value& /*row*/) {}

    [[nodiscard]] IconGroup* iconGroup() const { return iconGroup_.get(); }
    [[nodiscard]] IconSeat* icon() const { return icon_.get(); }

    void destroy() override;

protected:
    [[nodiscard]] bool isClose(const platform::MouseEvent& event) const;
    // The action button whose skin was tapped, or null.
    [[nodiscard]] const TextButton* buttonAt(const platform::MouseEvent& event) const;

    std::unique_ptr<IconGroup> iconGroup_;
    std::unique_ptr<IconSeat> icon_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
