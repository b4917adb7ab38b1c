#pragma once

#include <string_view>

namespace kestoria {

// The action list of the head-up display. Its shortcuts show on SHOW, raised on the app bus
// when the city becomes the scene, and hide on HIDE, raised for any other scene.
class ActionLogic {
public:
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view HIDE = "hide";
};

}  // namespace kestoria
