#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string>

namespace platform {
class MovieClip;
}  // namespace platform

namespace kestoria {

class IconSeat;

// One dispatch option seat: a record [option number, cost] shows the option's picture
// ("accred_3002_00" + the number + 1, two digits) with `bgMc` on frame 1, frame 2 while
// selected; a seat without an option is emptied, hidden and ignores selection.
class AccreditaitionItemrRender : public ItemRender {
public:
    explicit AccreditaitionItemrRender(std::shared_ptr<platform::Sprite> skin);

    // The picture class of an option number.
    [[nodiscard]] static std::string artOf(int option);

    void showData() override;
    void clear() override;
    void setSelected(bool on) override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<IconSeat> _icon;
    std::unique_ptr<IconSeat> _small;
    std::shared_ptr<platform::MovieClip> _frame;
};

}  // namespace kestoria
