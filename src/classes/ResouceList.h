#pragma once

#include <array>
#include <string_view>

namespace kestoria {

// The families of asset classes the asset library must hold: hero faces, equipment icons,
// battle panels, notice-board pictures, maid, action, city, mine, quest-state and world-city
// icons. Made once at start-up; nothing reads it.
class ResouceList {
public:
    static constexpr std::array<std::string_view, 10> FAMILIES{
        "hero_face_*", "equi_*", "fight_*", "affiche_*", "maid_*",
        "action_*", "city_*", "mine_*", "mission_*", "worldCity_*"};
};

}  // namespace kestoria
