#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TextEvent;
}

namespace kestoria {

class IconSeat;
class TextButton;

// The panel a battle ends on: the result emblem, both sides' losses, the server's result text,
// the army name, the award, the equipment or hero won with its attribute lines, the battle link
// and the Close and Replay buttons, whose clicks the playback listens to. Filled once from the
// playback's values; its contents do not change between replays. Names from the record are
// escaped in the markup; the result text is the server's markup and stays so.
class FightResultPanel final : public BaseComponet {
public:
    static constexpr std::string_view CLASS_NAME = "ui_fight_normal_result";
    // The icon seat and its background stand this much higher for a hero.
    static constexpr double HERO_RISE = 60;

    // `values` in the playback's order (FightNormal).
    FightResultPanel(std::shared_ptr<platform::Sprite> skin, const std::vector<platform::Value>& values);
    ~FightResultPanel() override;

    [[nodiscard]] TextButton* closeButton() const { return close_.get(); }
    [[nodiscard]] TextButton* replayButton() const { return replay_.get(); }

    // "http://" + GameApp::WebsiteDomain + "/fight-" + server code + "-" + fight id + ".aspx", the
    // code and the id percent-encoded; none without a web site.
    [[nodiscard]] static std::optional<std::string> battleAddress();

    void destroy() override;

private:
    void fill(const std::vector<platform::Value>& values);
    void onLink(platform::TextEvent& event);

    std::unique_ptr<IconSeat> propIcon_;
    std::unique_ptr<TextButton> close_;
    std::unique_ptr<TextButton> replay_;
    std::shared_ptr<platform::TextField> link_;
};

}  // namespace kestoria
