#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The notice board, opened at level three from the city's notice hot-spot.
class AnnouncementView : public BaseView {
public:
    AnnouncementView();
};

}  // namespace kestoria
