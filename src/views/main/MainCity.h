#pragma once

#include "views/base/BaskMovieView.h"

namespace kestoria {

// The city scene at level two, dragged about under the head-up display; on creation it asks
// for the building list (203/4).
class MainCity : public BaskMovieView {
public:
    MainCity();
};

}  // namespace kestoria
