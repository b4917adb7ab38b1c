#pragma once

#include "views/component/IconButton.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class IconSeat;

// One gold mine of the war map: a button over the map's "goldMc<N>" with a seat for its holder's
// flag (`flagIcon`), a seat for one marker (`picIcon`: the player, a target) and the text that
// marks a doubled mine (`doubleTxt`). Each seat shows one object, fitted and centred.
class GoldInfo : public IconButton {
public:
    explicit GoldInfo(std::shared_ptr<platform::Sprite> skin);
    ~GoldInfo() override;

    void addFlagIcon(const std::shared_ptr<platform::DisplayObject>& flag);
    void remFlagIcon();
    void addPicIcon(const std::shared_ptr<platform::DisplayObject>& marker);
    void remPicIcon();
    // In bold.
    void setDoubleText(std::string_view text);

    // What the seats show, or null.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> flagIcon() const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> picIcon() const;
    [[nodiscard]] const std::shared_ptr<platform::TextField>& doubleTxt() const { return doubleTxt_; }

    void destroy() override;

private:
    std::unique_ptr<IconSeat> flag_;
    std::unique_ptr<IconSeat> pic_;
    std::shared_ptr<platform::TextField> doubleTxt_;
};

}  // namespace kestoria
