#pragma once

#include "views/base/BaskMovieView.h"

namespace kestoria {

// The world map, the scene at level two; a new map asks for the world (202/1).
class WorldMapView : public BaskMovieView {
public:
    static constexpr std::string_view SKIN_CLASS = "world.WorldMapScreen";

    WorldMapView();
};

}  // namespace kestoria
