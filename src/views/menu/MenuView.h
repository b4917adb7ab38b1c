#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace platform {
class MovieClip;
}

namespace kestoria {

class ListComponet;
class TextButton;

// The fold-out menu of the head-up display: a singleton made on first use and never destroyed,
// which each new head-up display adds to itself, so that it keeps its state across the screens
// without one. Frame 1 of its skin is the closed menu, frame 2 the open one. Opening slides in
// two bars: the window bar (eight windows) from the right and the scene bar (the scenes but the
// one shown) from below; closing takes them away at once:
//   closed --menuBtn--> sliding (0.8 s, taps on menuBtn ignored) --> open --menuBtn--> closed
// Every entry shows; a locked one is greyed and a press on it opens nothing. A press on an
// unlocked entry opens its window or scene, then both bars are drawn again. The bars follow
// every push of the unlocked features.
class MenuView : public BaseView {
public:
    static constexpr std::string_view WINDOW_BAR_CLASS = "menu.menuXMc";
    static constexpr std::string_view SCENE_BAR_CLASS = "menu.menuYMc";
    static constexpr double WINDOW_BAR_X = 205;
    static constexpr double WINDOW_BAR_Y = 556;
    static constexpr double SCENE_BAR_X = 875;
    static constexpr double SCENE_BAR_Y = 133;
    static constexpr double WINDOW_BAR_FROM_X = 1000;
    static constexpr double SCENE_BAR_FROM_Y = 700;
    static constexpr int SLIDE_MS = 800;

    MenuView();
    ~MenuView() override;

    static const std::shared_ptr<MenuView>& instance();

    // Marks every entry by the unlocked features and fills both bars: the eight windows, and the
    // scenes less the one shown (ViewController::viewIndex).
    void showData();

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool sliding() const { return sliding_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& windowBar() const { return windowBar_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& sceneBar() const { return sceneBar_; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void toggle();
    void onWindowChosen();
    void onSceneChosen();
    void choose(const ListComponet& bar);

    std::shared_ptr<platform::MovieClip> frames_;
    std::unique_ptr<TextButton> menuBtn_;
    std::shared_ptr<platform::Sprite> windowBar_;
    std::shared_ptr<platform::Sprite> sceneBar_;
    std::unique_ptr<ListComponet> windowList_;
    std::unique_ptr<ListComponet> sceneList_;
    bool open_ = false;
    bool sliding_ = false;
};

}  // namespace kestoria
