#pragma once

#include "views/component/IconButton.h"

#include <memory>

namespace kestoria {

// A slot of the region pages (a city, a farm or a mine) with two marks, `sign_myself_mc` for a
// slot of the player's own and `sign_other_mc` for another player's; at most one shows, and a
// new slot shows neither.
class HPXItem : public IconButton {
public:
    explicit HPXItem(std::shared_ptr<platform::Sprite> skin);

    void hide();
    void signMyself();
    void signOther();

    void destroy() override;

private:
    void show(bool myself, bool other);

    std::shared_ptr<platform::DisplayObject> myself_;
    std::shared_ptr<platform::DisplayObject> other_;
};

}  // namespace kestoria
