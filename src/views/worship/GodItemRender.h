#pragma once

#include "views/component/list/ItemRender.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class MovieClip;
}

namespace kestoria {

class IconSeat;

// A god seat of the worship window over one of its clips "god1" to "god5", drawing a god row
// [id, unlocked, unlock condition, price, award]: an unlocked god shows its picture "god_0<id>",
// its name, price, award and the information mark; a locked one the lock and its condition.
// Only ids 1 to 5 name a god: any other shows the placeholder and no name. bitNum, shared by
// all seats for the whole run, is the id of the last unlocked god a seat drew. A seat redraws
// its texts on EVENT_REFRESH_WORSHIP_DATA once it has drawn a row.
class GodItemRender : public ItemRender {
public:
    static constexpr std::string_view LOCK_SKIN = "worship.IconLock";
    static constexpr std::string_view INFO_SKIN = "worship.InformationLabel";
    static constexpr std::string_view GOD_PREFIX = "god_0";
    static constexpr std::int32_t GODS = 5;

    static std::int32_t bitNum;

    explicit GodItemRender(std::shared_ptr<platform::Sprite> skin);
    ~GodItemRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

    // The row's god id, unlock flag and price; none without a row.
    [[nodiscard]] std::optional<std::int32_t> godId() const;
    [[nodiscard]] bool unlocked() const;
    [[nodiscard]] platform::Value price() const;
    // The worship animation from its frame 2.
    void play();
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& animation() const { return bgMc_; }

protected:
    void init() override;

private:
    void drawTexts();

    std::unique_ptr<IconSeat> iconMc_;
    std::unique_ptr<IconSeat> smallIcon_;
    std::shared_ptr<platform::MovieClip> bgMc_;
};

}  // namespace kestoria
