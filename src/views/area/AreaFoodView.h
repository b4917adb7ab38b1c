#pragma once

#include "views/base/BaskMovieView.h"

#include <cstdint>

namespace kestoria {

// The farm page (kind 0) or the gold-mine pages (kind 1), the scene at level two, kept when the
// kind changes and shown again with the new one.
class AreaFoodView : public BaskMovieView {
public:
    void show(std::int32_t kind) { kind_ = kind; }

    [[nodiscard]] std::int32_t kind() const { return kind_; }

private:
    std::int32_t kind_ = 0;
};

}  // namespace kestoria
