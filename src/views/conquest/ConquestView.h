#pragma once

#include "platform/core/Value.h"
#include "platform/geom/Rectangle.h"
#include "views/base/BaskMovieView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class MovieClip;
}

namespace kestoria {

class ArrowButton;
class ConquestItemScreen;
class HeroGetComponet;
class IconButton;

// One conquest chapter's map, the scene at level two, made for each conquest-map reply and
// given the reply's nine values before it is shown. The chapter's map clip lies beneath the
// skin's controls (the hero banner, the previous and two next arrows, the progress panel and the
// gift) and is what the player drags. One icon per NPC found on the map, drawn by its state; a
// tap asks for the NPC's card (202/10); the answers come in the order of the taps, so the card
// shows in the map's one NPC pop-up on the answer to the last tap alone.
class ConquestView : public BaskMovieView {
public:
    static constexpr std::string_view SKIN = "conquest.ConquestScreen";
    static constexpr std::string_view EFFECT = "conquest.specificEffecte";
    // The frame of an NPC clip by the NPC's state 1 to 4.
    static constexpr std::array<int, 4> statuFrames{3, 2, 1, 4};

    explicit ConquestView(std::string mapId);
    ~ConquestView() override;

    // The chapter name and completion, the previous chapter's id and name, the next-chapter
    // and NPC tables, whether the gift can be claimed, and the banner hero's face id and name.
    void setData(std::string name, std::int32_t percent, std::string previousId, std::string previousName,
                 platform::Value nextMaps, platform::Value enemies, bool gift, std::string heroFace,
                 std::string heroName);
    // Builds the chapter's map beneath the controls and draws the NPCs, then starts the
    // tutorial's waiting step while a mode runs.
    void show();
    // Draws the NPC states and the gift again from the held rows.
    void reload();

    [[nodiscard]] const std::string& id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int32_t percent() const { return percent_; }
    [[nodiscard]] const std::string& previousId() const { return previousId_; }
    [[nodiscard]] const std::string& previousName() const { return previousName_; }
    [[nodiscard]] const platform::Value& nextMaps() const { return nextMaps_; }
    [[nodiscard]] const platform::Value& enemies() const { return enemies_; }
    [[nodiscard]] bool gift() const { return gift_; }
    [[nodiscard]] const std::string& heroFace() const { return heroFace_; }
    [[nodiscard]] const std::string& heroName() const { return heroName_; }
    // The chapter's map clip, null before show().
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& map() const { return map_; }
    // The way back from a conquest battle: the head-up display, then a conquest map of the
    // server's choosing (202/4 with the player's conquest map id, always "").
    static void backFromFight();
    // Asks for a conquest map (202/4 [map id]); the player's own id leaves the choice to the server.
    static void sendMap(const std::string& mapId);
    // The NPC pop-up, made on first use.
    [[nodiscard]] const std::shared_ptr<ConquestItemScreen>& pannel();

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;
    // The map's top-left corner stays within (-(W - 960), -(H - 640)) to (0, 0).
    [[nodiscard]] const platform::Rectangle& rect() override;
    void startDragFun(platform::MouseEvent& event) override;
    void onMoveFun(platform::MouseEvent& /*event*/) override {}
    void stopDragFun(platform::MouseEvent& event) override;

private:
    void tapNpc(const std::string& clipName);
    void onCard();
    void onCardRefused();
    // Counts one answer; true when it answers the last tap.
    bool answersLastTap();
    void onReward();
    void onGiftOver();
    void onGiftOut();

    std::string id_;
    std::string name_;
    std::int32_t percent_ = 0;
    std::string previousId_;
    std::string previousName_;
    platform::Value nextMaps_;
    platform::Value enemies_;
    bool gift_ = false;
    std::string heroFace_;
    std::string heroName_;
    platform::Value currentRow_;

    std::unique_ptr<HeroGetComponet> heroMc_;
    std::unique_ptr<ArrowButton> preBtn_;
    std::array<std::unique_ptr<ArrowButton>, 2> nextBtns_;
    std::unique_ptr<IconButton> giftBtn_;
    std::shared_ptr<platform::Sprite> map_;
    std::vector<std::unique_ptr<IconButton>> npcs_;
    std::shared_ptr<ConquestItemScreen> pannel_;
    std::optional<platform::Rectangle> bounds_;
    std::uint64_t cardsAsked_ = 0;
    std::uint64_t cardsAnswered_ = 0;
};

}  // namespace kestoria
