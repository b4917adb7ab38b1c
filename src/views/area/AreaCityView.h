#pragma once

#include "views/base/BaskMovieView.h"

#include <cstdint>
#include <string>

namespace kestoria {

// A region's pages of player cities, the scene at level two, kept when the region or page
// changes and shown again with the new ones.
class AreaCityView : public BaskMovieView {
public:
    // Shows the region's page.
    void show(std::string areaId, std::int32_t blockId);

    [[nodiscard]] const std::string& areaId() const { return areaId_; }
    [[nodiscard]] std::int32_t blockId() const { return blockId_; }

private:
    std::string areaId_;
    std::int32_t blockId_ = 0;
};

}  // namespace kestoria
